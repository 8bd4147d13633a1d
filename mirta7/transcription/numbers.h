#pragma once
// Reading numbers in Japanese: digit strings in Esperanto spelling, in kanji numerals, and the pass that
// picks a reading for every digit run of a prepared text.

#include "mirta7/transcription/kanji_number.h"
#include "mirta7/transcription/read_number.h"
#include "mirta7/transcription/rewrite_numbers.h"
