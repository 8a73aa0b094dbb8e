// SPDX-License-Identifier: GPL-3.0-or-later
// A number as the unevaluated sum of two doubles, hi + lo with |lo| at most
// half an ulp of hi: about 32 significant digits from plain double
// arithmetic. The thermal ladder needs more than a double's digits where the
// time constants span many decades; the same few operations give the same
// bits on every machine that rounds doubles to nearest (the desktop and the
// page alike), and stay small and quick in WebAssembly, where a long double
// would be emulated.
#pragma once

#include <cmath>

namespace calc::pulsed {

class DoubleDouble {
  public:
    constexpr DoubleDouble(double value = 0) : hi_(value), lo_(0) {}

    explicit operator double() const { return hi_ + lo_; }
    double high() const { return hi_; }

    // 2^-104: the spacing of the numbers near 1.
    static constexpr double epsilon = 0x1p-104;

    friend DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
        const Pair s = twoSum(a.hi_, b.hi_), t = twoSum(a.lo_, b.lo_);
        const Pair u = quickTwoSum(s.hi, s.lo + t.hi);
        return normalised(u.hi, u.lo + t.lo);
    }
    friend DoubleDouble operator-(DoubleDouble a) { return {-a.hi_, -a.lo_}; }
    friend DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }
    friend DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
        const Pair p = twoProduct(a.hi_, b.hi_);
        return normalised(p.hi, p.lo + (a.hi_ * b.lo_ + a.lo_ * b.hi_));
    }
    // Long division, three quotient digits.
    friend DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
        const double q1 = a.hi_ / b.hi_;
        DoubleDouble r = a - b * q1;
        const double q2 = r.hi_ / b.hi_;
        r = r - b * q2;
        const double q3 = r.hi_ / b.hi_;
        const Pair q = quickTwoSum(q1, q2);
        return DoubleDouble(q.hi, q.lo) + q3;
    }
    DoubleDouble& operator+=(DoubleDouble b) { return *this = *this + b; }
    DoubleDouble& operator-=(DoubleDouble b) { return *this = *this - b; }
    DoubleDouble& operator*=(DoubleDouble b) { return *this = *this * b; }
    DoubleDouble& operator/=(DoubleDouble b) { return *this = *this / b; }

    friend bool operator<(DoubleDouble a, DoubleDouble b) {
        return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ < b.lo_);
    }
    friend bool operator>(DoubleDouble a, DoubleDouble b) { return b < a; }
    friend bool operator<=(DoubleDouble a, DoubleDouble b) { return !(b < a); }
    friend bool operator>=(DoubleDouble a, DoubleDouble b) { return !(a < b); }
    friend bool operator==(DoubleDouble a, DoubleDouble b) {
        return a.hi_ == b.hi_ && a.lo_ == b.lo_;
    }

    friend DoubleDouble fabs(DoubleDouble a) { return a.hi_ < 0 ? -a : a; }
    friend DoubleDouble copysign(DoubleDouble magnitude, DoubleDouble sign) {
        return (magnitude.hi_ < 0) != std::signbit(sign.hi_) ? -magnitude : magnitude;
    }
    // One Newton step from the double root doubles its digits.
    friend DoubleDouble sqrt(DoubleDouble a) {
        if (!(a.hi_ > 0))
            return std::sqrt(a.hi_);
        const double root = std::sqrt(a.hi_);
        const DoubleDouble rest = a - DoubleDouble(root) * root;
        return normalised(root, rest.hi_ / (2 * root));
    }
    // √(a² + b²), scaled by the larger so that neither squares out of range.
    friend DoubleDouble hypot(DoubleDouble a, DoubleDouble b) {
        a = fabs(a);
        b = fabs(b);
        const DoubleDouble larger = a < b ? b : a, smaller = a < b ? a : b;
        if (larger.hi_ == 0)
            return 0.0;
        const DoubleDouble ratio = smaller / larger;
        return larger * sqrt(1.0 + ratio * ratio);
    }

  private:
    struct Pair {
        double hi, lo;
    };
    constexpr DoubleDouble(double hi, double lo) : hi_(hi), lo_(lo) {}

    static DoubleDouble normalised(double hi, double lo) {
        const Pair p = quickTwoSum(hi, lo);
        return {p.hi, p.lo};
    }
    // a + b exactly, as the rounded sum and its error.
    static Pair twoSum(double a, double b) {
        const double s = a + b;
        const double bPart = s - a;
        return {s, (a - (s - bPart)) + (b - bPart)};
    }
    // The same where |a| >= |b|.
    static Pair quickTwoSum(double a, double b) {
        const double s = a + b;
        return {s, b - (s - a)};
    }
    // a into two halves of 26 bits each (Dekker), scaled down first where
    // the splitting factor would take it past the largest double.
    static Pair split(double a) {
        constexpr double kSplitter = 134217729.0; // 2^27 + 1
        constexpr double kTooLarge = 0x1p996;
        if (std::fabs(a) > kTooLarge) {
            const Pair p = split(a * 0x1p-28);
            return {p.hi * 0x1p28, p.lo * 0x1p28};
        }
        const double t = kSplitter * a;
        const double hi = t - (t - a);
        return {hi, a - hi};
    }
    // a × b exactly, as the rounded product and its error.
    static Pair twoProduct(double a, double b) {
        const double p = a * b;
        if (!std::isfinite(p))
            return {p, 0};
        const Pair x = split(a), y = split(b);
        return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
    }

    double hi_, lo_;
};

} // namespace calc::pulsed
