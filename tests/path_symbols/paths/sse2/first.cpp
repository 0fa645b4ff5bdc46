#include "../../fixture.h"

// Taking the addresses makes the compiler emit the functions at any optimisation.
int (*fixture_first_calls[])(int) = {&fixture::SharedAcrossPaths, &fixture::SharedWithinOnePath,
                                     &fixture::OwnCopyPerObject};
