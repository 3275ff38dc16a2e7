/* The functions of HeaderAsC.c, compiled as C, for the C++ tests. */
#ifndef RUVO_TESTS_HEADER_AS_C_H
#define RUVO_TESTS_HEADER_AS_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Writes the sizes and offsets of ruvo.h's structures as C lays them out into `figures` (at
 *  most `capacity`) and returns how many there are. */
size_t ruvo_c_layout(size_t* figures, size_t capacity);
/** A short session from C: 0 when every step gave what it should, else the failing step. */
int ruvo_c_session(void);

#ifdef __cplusplus
}
#endif

#endif
