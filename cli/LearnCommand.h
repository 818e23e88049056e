#pragma once
struct Invocation;

// learn FILE TARGET OUT: the controller learns the code of one alias, NEC
// command or raw IR command (TARGET A<n>, N<n>, C<n>), as "Aprender" does;
// the row is added (with its default label) when the program has none, and
// the program is saved into OUT only when the learn succeeded.
int RunLearn(const Invocation& invocation);
