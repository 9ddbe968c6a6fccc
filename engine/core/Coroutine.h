#pragma once
// C++20 coroutines through <coroutine>, or through <experimental/coroutine> on standard libraries that
// have only that one (libc++ 13), with its names brought into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
