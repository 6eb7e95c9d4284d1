// The filter's designs of any order: Butterworth, Chebyshev and inverse Chebyshev high-pass,
// low-pass, band-pass and band-elimination. The analog prototype's pole pairs are placed by the
// classical formulas, turned into high-pass or band form where needed, scaled by the prewarped
// frequencies and mapped into second-order sections by the section transforms. Each formula keeps
// its order of operations.
#include "Widgets/FILTER.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

double prewarp(double fc, double fs)
{
    return std::tan(fc * kPi / fs);
}

// Sine of the angle of Butterworth pole pair k of order n (the pair is s^2 + 2a*s + 1).
double butterworthPole(long k, long n)
{
    return -std::cos(static_cast<double>(2 * k + n + 1) * kPi /
                     (static_cast<double>(n) + static_cast<double>(n)));
}

// Chebyshev pole pair k of order n for a given epsilon: s^2 + B0*s + C0, and the zero pair
// s^2 + Z0 of the inverse design.
struct ChebyshevPair {
    double b0;
    double c0;
    double z0;
};

struct Chebyshev {
    double eps;
    double v;

    static Chebyshev fromRipple(double ripple, long n)
    {
        return make(std::sqrt(std::pow(10.0, ripple / 10) - 1), n);
    }

    // Stopband attenuation of 96 - level/10 dB.
    static Chebyshev fromLevel(double level, long n)
    {
        const double l = 96 - level / 10;
        return make(1 / std::sqrt(std::pow(10.0, l / 10) - 1), n);
    }

    static Chebyshev make(double eps, long n)
    {
        // log(x + sqrt(x*x + 1)) is asinh(x).
        const double v = std::log(1 / eps + std::sqrt((1 / eps) * (1 / eps) + 1)) / n;
        return {eps, v};
    }

    ChebyshevPair pair(long k, long n) const
    {
        const double theta = static_cast<double>(2 * k + 1) * kPi / static_cast<double>(2 * n);
        const double sigma = -std::sinh(v) * std::sin(theta);
        const double omega = std::cosh(v) * std::cos(theta);
        return {sigma * (-2), sigma * sigma + omega * omega, 1 / (std::cos(theta) * std::cos(theta))};
    }

    // 1/sqrt(eps^2 + 1): puts the passband ripple of an even order below 0 dB.
    double rippleFactor() const { return 1 / std::sqrt(eps * eps + 1); }
};

// The two band edges prewarped.
struct Band {
    double tl;
    double th;

    Band(double f1, double f2, double fs) : tl(prewarp(f1, fs)), th(prewarp(f2, fs)) {}
    double width() const { return th - tl; }
    double centre2() const { return tl * th; }
};

// The inverse Chebyshev band pair: the pole pair s^2 + b*s + c and the zero pair s^2 + z moved to
// the band, as the two second-order sections at sections (ten coefficients).
void setInverseChebyshevBandPair(double b, double c, double z, const Band& band, double* sections)
{
    double b1, c1, b2, c2, z1, z2;
    FILTER::BpfCoefTrans(b, c, band.tl, band.th, &b1, &c1, &b2, &c2);
    FILTER::BuboCoefTrans(band.tl, band.th, z, &z1, &z2);
    FILTER::IChevLpfCoefToZet(b1, c1, z1, sections);
    FILTER::IChevLpfCoefToZet(b2, c2, z2, sections + 5);
}

// The common denominator of every section transform.
void setPoles(double B, double C, double* c, double& d)
{
    d = B + 1 + C;
    c[3] = ((1 - C) + (1 - C)) / d;
    c[4] = -(1 - B + C) / d;
}

} // namespace

// Section transforms.

void FILTER::HpfCoefToZet(double B, double C, double* c)
{
    double d;
    setPoles(B, C, c, d);
    c[0] = 1 / d;
    c[1] = -2 / d;
    c[2] = 1 / d;
}

void FILTER::LpfCoefToZet(double B, double C, double* c)
{
    double d;
    setPoles(B, C, c, d);
    c[0] = 1 / d;
    c[1] = 2 / d;
    c[2] = 1 / d;
}

int FILTER::BpfCoefToZet(double B, double C, double* c)
{
    double d;
    setPoles(B, C, c, d);
    c[0] = 1 / d;
    c[1] = 0.0;
    c[2] = -1 / d;
    return 0;
}

void FILTER::IChevHpfCoefToZet(double B, double C, double Z, double* c)
{
    double d;
    setPoles(B, C, c, d);
    c[0] = (Z + 1) / d;
    c[1] = ((1 - Z) * (-2)) / d;
    c[2] = (Z + 1) / d;
}

void FILTER::IChevLpfCoefToZet(double B, double C, double Z, double* c)
{
    double d;
    setPoles(B, C, c, d);
    c[0] = (Z + 1) / d;
    c[1] = ((Z - 1) + (Z - 1)) / d;
    c[2] = (Z + 1) / d;
}

void FILTER::BefCoefToZet(double B, double C, double Z, double* c)
{
    IChevHpfCoefToZet(B, C, Z, c);
}

// Pole and zero transforms of the band designs.

void FILTER::BpfCoefTrans(double b, double c, double tl, double th, double* B1, double* C1,
                          double* B2, double* C2)
{
    const double w0 = std::sqrt(tl * th);
    const double q = (th - tl) / w0;
    const double alpha = (b * q) / 2;
    const double beta = (std::sqrt(c * 4 - b * b) * q) / 2;
    const double e = 4 - alpha * alpha + beta * beta;
    const double gamma = std::sqrt(e / 2 + std::sqrt((e * e) / 4 + alpha * alpha * beta * beta));
    const double delta = (alpha * beta) / gamma;
    *B1 = w0 * (alpha + delta);
    *C1 = (w0 * w0 * ((alpha + delta) * (alpha + delta) + (beta + gamma) * (beta + gamma))) / 4;
    *B2 = w0 * (alpha - delta);
    *C2 = (w0 * w0 * ((alpha - delta) * (alpha - delta) + (beta - gamma) * (beta - gamma))) / 4;
}

void FILTER::BuboCoefTrans(double tl, double th, double Z, double* Z1, double* Z2)
{
    const double m = (tl * th) / ((th - tl) * (th - tl));
    const double u = m + m + Z;
    const double r1 = (std::sqrt(m + m + u) + std::sqrt(u - (m + m))) / 2;
    const double r2 = (std::sqrt(m + m + u) - std::sqrt(u - (m + m))) / 2;
    *Z1 = (r1 * tl * th) / r2;
    *Z2 = (r2 * tl * th) / r1;
}

// Helpers of the designs.

void FILTER::setFirstOrderHigh(double p)
{
    coef1[0] = 1 / (p + 1);
    coef1[1] = -1 / (p + 1);
    coef1[2] = (1 - p) / (p + 1);
}

void FILTER::setFirstOrderLow(double p)
{
    coef1[0] = p / (p + 1);
    coef1[1] = p / (p + 1);
    coef1[2] = (1 - p) / (p + 1);
}

void FILTER::scaleNumerator(long section, double factor)
{
    double* c = coef + 5 * section;
    c[0] = c[0] * factor;
    c[1] = c[1] * factor;
    c[2] = c[2] * factor;
}

// High-pass and low-pass designs of order n: pole pair k fills section k; an odd order ends in the
// first-order section.

void FILTER::setCoefHPF(long n, double fc, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    for (long k = 0; k < n / 2; ++k) {
        const double a = butterworthPole(k, n);
        HpfCoefToZet((a + a) * t, (1 * t) * t, coef + 5 * k);
    }
    if (oddOrder == 1)
        setFirstOrderHigh(t);
}

void FILTER::setCoefLPF(long n, double fc, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    for (long k = 0; k < n / 2; ++k) {
        const double a = butterworthPole(k, n);
        LpfCoefToZet((a + a) * t, t * t, coef + 5 * k);
        scaleNumerator(k, t * t);
    }
    if (oddOrder == 1)
        setFirstOrderLow(t);
}

void FILTER::setCoefHPFChev(long n, double fc, double ripple, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    const Chebyshev ch = Chebyshev::fromRipple(ripple, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        HpfCoefToZet((p.b0 / p.c0) * t, ((1 / p.c0) * t) * t, coef + 5 * k);
    }
    if (n >= 2 && n % 2 == 0)
        scaleNumerator(0, ch.rippleFactor());
    if (oddOrder == 1)
        setFirstOrderHigh(t / std::sinh(ch.v));
}

void FILTER::setCoefLPFChev(long n, double fc, double ripple, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    const Chebyshev ch = Chebyshev::fromRipple(ripple, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        LpfCoefToZet(p.b0 * t, (p.c0 * t) * t, coef + 5 * k);
        scaleNumerator(k, (p.c0 * t) * t);
    }
    if (n >= 2 && n % 2 == 0)
        scaleNumerator(0, ch.rippleFactor());
    if (oddOrder == 1)
        setFirstOrderLow(std::sinh(ch.v) * t);
}

void FILTER::setCoefHPFIChev(long n, double fc, double level, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    const Chebyshev ch = Chebyshev::fromLevel(level, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        const double bi = p.b0 / p.c0;
        const double ci = 1 / p.c0;
        IChevHpfCoefToZet((bi * t) / ci, (t * t) / ci, (t * t) / p.z0, coef + 5 * k);
    }
    if (oddOrder == 1)
        setFirstOrderHigh(t * std::sinh(ch.v));
}

void FILTER::setCoefLPFIChev(long n, double fc, double level, double fs)
{
    needOrder(n);
    const double t = prewarp(fc, fs);
    const Chebyshev ch = Chebyshev::fromLevel(level, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        const double bi = p.b0 / p.c0;
        const double ci = 1 / p.c0;
        IChevLpfCoefToZet(bi * t, (ci * t) * t, (p.z0 * t) * t, coef + 5 * k);
        scaleNumerator(k, 1 / (p.c0 * p.z0));
    }
    if (oddOrder == 1)
        setFirstOrderLow(t / std::sinh(ch.v));
}

// Band designs of prototype order n at filter order 2n: pole pair k gives sections 2k and 2k + 1,
// the real pole of an odd n section n - 1.

void FILTER::setCoefBPF(long n, double f1, double f2, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    for (long k = 0; k < n / 2; ++k) {
        const double a = butterworthPole(k, n);
        double b1, c1, b2, c2;
        BpfCoefTrans(a + a, 1, band.tl, band.th, &b1, &c1, &b2, &c2);
        BpfCoefToZet(b1, c1, coef + 5 * (2 * k));
        BpfCoefToZet(b2, c2, coef + 5 * (2 * k + 1));
        scaleNumerator(2 * k, (band.width() * band.width()) * 1);
    }
    if (n % 2 == 1) {
        BpfCoefToZet(band.width(), band.centre2(), coef + 5 * (n - 1));
        scaleNumerator(n - 1, band.width());
    }
}

void FILTER::setCoefBPFChev(long n, double f1, double f2, double ripple, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    const Chebyshev ch = Chebyshev::fromRipple(ripple, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        double b1, c1, b2, c2;
        BpfCoefTrans(p.b0, p.c0, band.tl, band.th, &b1, &c1, &b2, &c2);
        BpfCoefToZet(b1, c1, coef + 5 * (2 * k));
        BpfCoefToZet(b2, c2, coef + 5 * (2 * k + 1));
        scaleNumerator(2 * k, (band.width() * band.width()) * p.c0);
    }
    if (n % 2 == 1) {
        const double s = std::sinh(ch.v);
        BpfCoefToZet(s * band.width(), band.centre2(), coef + 5 * (n - 1));
        scaleNumerator(n - 1, s * band.width());
    }
    if (n >= 2 && n % 2 == 0)
        scaleNumerator(0, ch.rippleFactor());
}

void FILTER::setCoefBPFIChev(long n, double f1, double f2, double level, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    const Chebyshev ch = Chebyshev::fromLevel(level, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        setInverseChebyshevBandPair(p.b0 / p.c0, 1 / p.c0, p.z0, band, coef + 5 * (2 * k));
        scaleNumerator(2 * k, 1 / (p.c0 * p.z0));
    }
    if (n % 2 == 1) {
        const double p = 1 / std::sinh(ch.v);
        BpfCoefToZet(p * band.width(), band.centre2(), coef + 5 * (n - 1));
        scaleNumerator(n - 1, p * band.width());
    }
}

void FILTER::setCoefBEF(long n, double f1, double f2, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    for (long k = 0; k < n / 2; ++k) {
        const double a = butterworthPole(k, n);
        double b1, c1, b2, c2;
        BpfCoefTrans((a / 1) + (a / 1), 1, band.tl, band.th, &b1, &c1, &b2, &c2);
        BefCoefToZet(b1, c1, band.centre2(), coef + 5 * (2 * k));
        BefCoefToZet(b2, c2, band.centre2(), coef + 5 * (2 * k + 1));
    }
    if (n % 2 == 1)
        BefCoefToZet(band.width(), band.centre2(), band.centre2(), coef + 5 * (n - 1));
}

void FILTER::setCoefBEFChev(long n, double f1, double f2, double ripple, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    const Chebyshev ch = Chebyshev::fromRipple(ripple, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        double b1, c1, b2, c2;
        BpfCoefTrans(p.b0 / p.c0, 1 / p.c0, band.tl, band.th, &b1, &c1, &b2, &c2);
        BefCoefToZet(b1, c1, band.centre2(), coef + 5 * (2 * k));
        BefCoefToZet(b2, c2, band.centre2(), coef + 5 * (2 * k + 1));
    }
    if (n % 2 == 1) {
        const double s = std::sinh(ch.v);
        BefCoefToZet(band.width() / s, band.centre2(), band.centre2(), coef + 5 * (n - 1));
    }
    if (n >= 2 && n % 2 == 0)
        scaleNumerator(0, ch.rippleFactor());
}

void FILTER::setCoefBEFIChev(long n, double f1, double f2, double level, double fs)
{
    needOrder(n + n);
    const Band band(f1, f2, fs);
    const Chebyshev ch = Chebyshev::fromLevel(level, n);
    for (long k = 0; k < n / 2; ++k) {
        const ChebyshevPair p = ch.pair(k, n);
        const double bi = p.b0 / p.c0;
        const double ci = 1 / p.c0;
        setInverseChebyshevBandPair(bi / ci, 1 / ci, 1 / p.z0, band, coef + 5 * (2 * k));
    }
    if (n % 2 == 1) {
        const double p = 1 / std::sinh(ch.v);
        IChevLpfCoefToZet(band.width() / p, band.centre2(), band.centre2(), coef + 5 * (n - 1));
    }
}
