// Whether this build runs under a sanitizer, and so cannot run tests that:
// - lower the address-space limit (RLIMIT_AS): ASan and TSan reserve terabytes
//   of shadow address space at start-up, and a limit starves the runtime, not
//   the code under test;
// - make an allocation fail: the sanitizers' allocators end the process on a
//   request they cannot meet instead of returning null or throwing.
// Such a test skips itself under VASTREL_TEST_SANITIZED and says why.
#ifndef VASTREL_TESTS_SANITIZERS_H
#define VASTREL_TESTS_SANITIZERS_H

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VASTREL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VASTREL_TEST_SANITIZED 1
#endif
#endif

#endif
