// A C++ host of the module itself; `requires` compiles only as C++20.
#include "module/Module.h"

template <class T>
    requires requires(T module) { module.Frame(0.0); }
void Run(T& module) {
    module.Frame(1.0 / 60);
}

int main() {
    ruvo::Module module;
    Run(module);
    return 0;
}
