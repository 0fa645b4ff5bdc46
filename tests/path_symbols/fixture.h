// What check_path_symbols.sh must and must not report, built into objects that
// stand for path folders: paths/sse2/first, paths/sse2/second, paths/sse41/only.
// sse2/first and sse41/only also emit the same typeinfo object, which is not
// reported either.
#ifndef VASTREL_TESTS_PATH_SYMBOLS_FIXTURE_H
#define VASTREL_TESTS_PATH_SYMBOLS_FIXTURE_H

namespace fixture {

// Internal linkage: each object keeps its own copy.
namespace {
inline int OwnCopyPerObject(int x) { return x + 1; }
}  // namespace

// No fixture object defines it; a reference is no definition.
int DefinedByNoFixtureObject(int x);

// One copy for the whole program, emitted by sse2/first and sse41/only: the
// fault the check exists for.
inline int SharedAcrossPaths(int x) { return OwnCopyPerObject(x) * 3; }

// Emitted by the two sse2 objects only: one path's flags, harmless.
inline int SharedWithinOnePath(int x) { return DefinedByNoFixtureObject(x) - 1; }

}  // namespace fixture

#endif
