// A view of elements that lie one after the other: a C array, a std::array,
// a std::vector, or a pointer and a count. It owns nothing; whoever hands one
// out keeps the elements alive for as long as it is used.
//
// This is the part of std::span the program needs, of its own because
// std::span came to GCC only with version 10 and the program is also built
// with GCC 9 (ArcaOS's compiler).
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

template <typename T>
class View {
  public:
    using element_type = T;
    using value_type = std::remove_cv_t<T>;
    using size_type = std::size_t;
    using iterator = T*;

    constexpr View() noexcept = default;
    constexpr View(T* data, std::size_t size) noexcept : data_(data), size_(size) {}
    template <std::size_t N>
    constexpr View(T (&array)[N]) noexcept : data_(array), size_(N) {}
    // A std::array or std::vector (or a view of non-const elements).
    template <typename C, typename = std::enable_if_t<
                              !std::is_same_v<std::remove_cv_t<C>, View> &&
                              std::is_convertible_v<decltype(std::declval<C&>().data()), T*>>>
    constexpr View(C& elements) noexcept : data_(elements.data()), size_(elements.size()) {}

    constexpr T* data() const noexcept { return data_; }
    constexpr std::size_t size() const noexcept { return size_; }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr T* begin() const noexcept { return data_; }
    constexpr T* end() const noexcept { return data_ + size_; }
    constexpr T& operator[](std::size_t i) const noexcept { return data_[i]; }

  private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};
