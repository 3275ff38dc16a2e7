#!/bin/sh
# Installs the build into a temporary prefix, builds examples/surf_handshake.c against it with
# pkg-config as a host would, runs it, and checks that it played a whole match.
#
#   install-example.sh BUILD_DIR SOURCE_DIR C_COMPILER
# The example gets no flags but ruvo.pc's, as a host that follows docs/embedding.md (a sanitized
# build's ruvo.pc carries the sanitizer flags itself).
set -eu

build=$1
source=$2
cc=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

pcdir=$(dirname "$(find "$prefix" -name ruvo.pc)")
test -f "$prefix/include/ruvo/ruvo.h"
export PKG_CONFIG_PATH="$pcdir"
libdir=$(pkg-config --variable=libdir ruvo)

# shellcheck disable=SC2046  # pkg-config's output is a word list
"$cc" -std=c99 -Wall -Wextra -Werror "$source/examples/surf_handshake.c" \
    $(pkg-config --cflags --libs ruvo) -o "$prefix/surf_handshake"

out=$(LD_LIBRARY_PATH="$libdir" "$prefix/surf_handshake" 2)
echo "$out"

for expected in "<- UnityLoaded" "<- GameLoaded_KANGAROO_SURFING" "<- GameInitialized" "<- GameStarted" \
    "<- GameEnded_" "match ended"; do
    if ! printf '%s\n' "$out" | grep -qF -- "$expected"; then
        echo "install-example: the output lacks \"$expected\"" >&2
        exit 1
    fi
done
