#include <typeinfo>

#include "../../fixture.h"

// Taking the addresses makes the compiler emit the functions at any optimisation.
int (*fixture_first_calls[])(int) = {&fixture::SharedAcrossPaths, &fixture::SharedWithinOnePath,
                                     &fixture::OwnCopyPerObject};

// Typeinfo that each object asking for it emits: constant data, not reported.
const std::type_info* fixture_first_type = &typeid(int (*)(int));
