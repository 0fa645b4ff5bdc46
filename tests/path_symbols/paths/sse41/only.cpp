#include <typeinfo>

#include "../../fixture.h"

int (*fixture_only_calls[])(int) = {&fixture::SharedAcrossPaths, &fixture::OwnCopyPerObject,
                                    &fixture::DefinedByNoFixtureObject};

// Typeinfo that each object asking for it emits: constant data, not reported.
const std::type_info* fixture_only_type = &typeid(int (*)(int));
