#pragma once
// review: the whole program's findings, one per line on stdout. The exit
// status is 0 when there is no error or warning, 1 otherwise.
struct Invocation;

int RunReview(const Invocation& invocation);
