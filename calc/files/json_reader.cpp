// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_reader.h"
#include "numbers/number_rules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calc::json {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> document(std::optional<std::string>* keyGivenTwice) {
        auto value = this->value(0);
        skipSpace();
        if (!value || at_ != text_.size())
            return std::nullopt;
        if (keyGivenTwice_) {
            if (keyGivenTwice)
                *keyGivenTwice = std::move(keyGivenTwice_);
            return std::nullopt;
        }
        return value;
    }

  private:
    std::optional<Value> value(int depth) {
        skipSpace();
        if (at_ == text_.size())
            return std::nullopt;
        switch (text_[at_]) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            if (auto text = string())
                return Value{std::move(*text)};
            return std::nullopt;
        case 't':
            return word("true", Value{true});
        case 'f':
            return word("false", Value{false});
        case 'n':
            return word("null", Value{nullptr});
        default:
            return number();
        }
    }

    std::optional<Value> object(int depth) {
        if (depth > kDeepest)
            return std::nullopt;
        ++at_;
        Object members;
        skipSpace();
        if (take('}'))
            return Value{std::move(members)};
        do {
            skipSpace();
            if (at_ == text_.size() || text_[at_] != '"')
                return std::nullopt;
            auto key = string();
            skipSpace();
            if (!key || !take(':'))
                return std::nullopt;
            auto member = value(depth);
            if (!member)
                return std::nullopt;
            // Read on, so that the key is named only in a text that is JSON
            // to its end.
            if (const auto it = members.find(*key); it != members.end()) {
                if (!keyGivenTwice_)
                    keyGivenTwice_ = std::move(*key);
            } else {
                members.emplace(std::move(*key), std::move(*member));
            }
            skipSpace();
        } while (take(','));
        if (!take('}'))
            return std::nullopt;
        return Value{std::move(members)};
    }

    std::optional<Value> array(int depth) {
        if (depth > kDeepest)
            return std::nullopt;
        ++at_;
        Array items;
        skipSpace();
        if (take(']'))
            return Value{std::move(items)};
        do {
            auto item = value(depth);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
            skipSpace();
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return Value{std::move(items)};
    }

    std::optional<Value> word(std::string_view spelled, Value meant) {
        if (text_.substr(at_, spelled.size()) != spelled)
            return std::nullopt;
        at_ += spelled.size();
        return meant;
    }

    // The grammar's number, checked here; its value read by from_chars.
    std::optional<Value> number() {
        const size_t start = at_;
        take('-');
        if (take('0')) {
        } else if (!digits())
            return std::nullopt;
        if (take('.') && !digits())
            return std::nullopt;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return std::nullopt;
        }
        const std::optional<double> read = decimalValue(text_.substr(start, at_ - start));
        if (!read || !std::isfinite(*read))
            return std::nullopt;
        return Value{*read};
    }

    bool digits() {
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    std::optional<std::string> string() {
        ++at_;
        std::string read;
        while (at_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return read;
            }
            if (c < 0x20)
                return std::nullopt;
            if (c == '\\') {
                if (!escape(read))
                    return std::nullopt;
            } else if (c < 0x80) {
                read += char(c);
                ++at_;
            } else if (!utf8(read))
                return std::nullopt;
        }
        return std::nullopt;
    }

    bool escape(std::string& read) {
        if (++at_ == text_.size())
            return false;
        const char c = text_[at_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            read += c;
            return true;
        case 'b':
            read += '\b';
            return true;
        case 'f':
            read += '\f';
            return true;
        case 'n':
            read += '\n';
            return true;
        case 'r':
            read += '\r';
            return true;
        case 't':
            read += '\t';
            return true;
        case 'u':
            return unicodeEscape(read);
        default:
            return false;
        }
    }

    std::optional<unsigned> hex4() {
        if (text_.size() - at_ < 4)
            return std::nullopt;
        unsigned code = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4)
            return std::nullopt;
        at_ += 4;
        return code;
    }

    // \uXXXX, a surrogate pair joined; a lone surrogate is no character.
    bool unicodeEscape(std::string& read) {
        auto code = hex4();
        if (!code || (*code >= 0xDC00 && *code <= 0xDFFF))
            return false;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!take('\\') || !take('u'))
                return false;
            const auto low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        append(read, *code);
        return true;
    }

    static void append(std::string& read, unsigned code) {
        if (code < 0x80) {
            read += char(code);
        } else if (code < 0x800) {
            read += char(0xC0 | (code >> 6));
            read += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            read += char(0xE0 | (code >> 12));
            read += char(0x80 | ((code >> 6) & 0x3F));
            read += char(0x80 | (code & 0x3F));
        } else {
            read += char(0xF0 | (code >> 18));
            read += char(0x80 | ((code >> 12) & 0x3F));
            read += char(0x80 | ((code >> 6) & 0x3F));
            read += char(0x80 | (code & 0x3F));
        }
    }

    // One character of UTF-8, copied as it is once checked: no overlong
    // form, no surrogate, nothing beyond U+10FFFF.
    bool utf8(std::string& read) {
        const unsigned char lead = static_cast<unsigned char>(text_[at_]);
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || text_.size() - at_ < size_t(length))
            return false;
        unsigned code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text_[at_ + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        read.append(text_.substr(at_, size_t(length)));
        at_ += size_t(length);
        return true;
    }

    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    std::string_view text_;
    size_t at_ = 0;
    std::optional<std::string> keyGivenTwice_;
};

} // namespace

std::optional<Value> read(std::string_view text, std::optional<std::string>* keyGivenTwice) {
    return Reader(text).document(keyGivenTwice);
}

} // namespace calc::json
