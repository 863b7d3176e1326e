// The part of TextFile that is the same on POSIX and on Windows: the check
// seam for tests, moving a file, and the buffered writing with its line
// ends. The opening, the writing out and the commit are each side's own
// (host_text_file.cpp, host_text_file_win32.cpp).
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "core/host/host_text_file.h"

namespace {

std::function<void(const std::string&)> checkSeam;

// What the buffer holds before it goes to the file.
constexpr std::size_t kBufferSize = 65536;

}  // namespace

void hostSetCheckSeam(std::function<void(const std::string& hostPath)> seam) {
    checkSeam = std::move(seam);
}

void hostRunCheckSeam(const std::string& hostPath) {
    if (checkSeam) checkSeam(hostPath);
}

TextFile::TextFile(TextFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      inPlace_(other.inPlace_),
      mustBeNew_(other.mustBeNew_),
      expect_(other.expect_),
      expectDev_(other.expectDev_),
      expectIno_(other.expectIno_),
      failed_(other.failed_),
      error_(other.error_),
      sync_(other.sync_),
      crlf_(other.crlf_),
      run_(other.run_) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        discard();
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        inPlace_ = other.inPlace_;
        mustBeNew_ = other.mustBeNew_;
        expect_ = other.expect_;
        expectDev_ = other.expectDev_;
        expectIno_ = other.expectIno_;
        failed_ = other.failed_;
        error_ = other.error_;
        sync_ = other.sync_;
        crlf_ = other.crlf_;
        run_ = other.run_;
    }
    return *this;
}

TextFile::~TextFile() {
    discard();
}

void TextFile::write(std::string_view text) {
    if (fd_ < 0) return;
    if (!crlf_) {
        buffer_.append(text);
        if (buffer_.size() >= kBufferSize) writeOut();
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', start)) {
        buffer_.append(text.data() + start, i - start);
        buffer_.append("\r\n", 2);
        start = i + 1;
    }
    buffer_.append(text.data() + start, text.size() - start);
    if (buffer_.size() >= kBufferSize) writeOut();
}

void TextFile::line(std::string_view text) {
    write(text);
    write("\n");
}

void TextFile::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        write(std::string_view(small, n));
    } else {
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.pop_back();
        write(big);
    }
    va_end(copy);
}

void TextFile::flush() {
    writeOut();
}
