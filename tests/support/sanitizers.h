// What the sanitizers of this build take away from a test. ASan and TSan
// reserve terabytes of shadow address space at start-up, so a test that lowers
// the address-space limit (RLIMIT_AS) to provoke an allocation failure cannot
// run under them: it would starve the runtime, not the code under test.
#ifndef VASTREL_TESTS_SANITIZERS_H
#define VASTREL_TESTS_SANITIZERS_H

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VASTREL_SHADOWED_ADDRESS_SPACE 1
#endif
#endif
#if !defined(VASTREL_SHADOWED_ADDRESS_SPACE) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define VASTREL_SHADOWED_ADDRESS_SPACE 1
#endif

namespace vastrel::test {

#if defined(VASTREL_SHADOWED_ADDRESS_SPACE)
constexpr bool kAddressSpaceLimitUsable = false;
#else
constexpr bool kAddressSpaceLimitUsable = true;
#endif

}  // namespace vastrel::test

// First statement of a test that lowers the address-space limit.
#define VASTREL_SKIP_IF_ADDRESS_SPACE_SHADOWED()                                                      \
    do {                                                                                              \
        if (!::vastrel::test::kAddressSpaceLimitUsable)                                               \
            GTEST_SKIP() << "a sanitizer's shadow memory needs the address space this test would limit"; \
    } while (false)

#endif
