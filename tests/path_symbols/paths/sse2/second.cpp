/*
 * Second sse2 object, which emits SharedWithinOnePath alongside sse2/first but never
 * SharedAcrossPaths.
 */
#include "../../fixture.h"

// DefinedByNoFixtureObject is only referenced here, so it stays undefined.
int (*fixture_second_calls[])(int) = {&fixture::SharedWithinOnePath, &fixture::OwnCopyPerObject,
                                      &fixture::DefinedByNoFixtureObject};
