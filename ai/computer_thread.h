#pragma once
#include "ai/turn_choice.h"

class Field;

// Starts the thread that works out the computer's answer on field and hands it to
// field.onAnswer. Refuses (false, and no answer will follow) while the previous
// thread is still searching; a previous thread that has already handed its answer
// over is waited for, since all it has left is the end of the handler. Call it on
// the thread that owns the Field; Field::stopComputerThread stops the thread.
// search is the root search the thread uses.
bool startComputerTurn(Field& field, CandidateSearch search = fastSearchCandidates);

// The body of that thread: seeds the thread's generator with the clock, chooses a
// turn, plans kicks, restores the Field and calls onAnswer, unless a stop was
// requested, in which case it ends without an answer.
void computerThreadMain(Field& field, CandidateSearch search = fastSearchCandidates);
