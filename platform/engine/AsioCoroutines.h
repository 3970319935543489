#pragma once
// Include before any Asio header. Asio 1.74 looks for C++20 coroutines only under GCC; clang (the
// fuzz build) has them too.
#if defined(__clang__) && defined(__cpp_impl_coroutine) && !defined(BOOST_ASIO_HAS_CO_AWAIT)
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#define BOOST_ASIO_HAS_CO_AWAIT 1
#endif
