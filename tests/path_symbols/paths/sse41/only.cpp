#include "../../fixture.h"

int (*fixture_only_calls[])(int) = {&fixture::SharedAcrossPaths, &fixture::OwnCopyPerObject,
                                    &fixture::DefinedByNoFixtureObject};
