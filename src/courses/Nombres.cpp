#include "courses/Nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace courses {

namespace {

// printf's %.Ng (shortest of N significant digits, no trailing zeros) with a comma.
QString ecrire(double v, int chiffres) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", chiffres, v);
    QString s = QString::fromLatin1(buf);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

}  // namespace

QString Points::texte() const {
    const int32_t a = c_ < 0 ? -c_ : c_;
    QString s = QString::number(a / 100);
    const int32_t reste = a % 100;
    if (reste != 0) {
        s += QLatin1Char(',');
        if (reste % 10 == 0)
            s += QString::number(reste / 10);
        else
            s += QStringLiteral("%1").arg(reste, 2, 10, QLatin1Char('0'));
    }
    return c_ < 0 ? QLatin1Char('-') + s : s;
}

QString EcrireSimple(float v) { return ecrire(static_cast<double>(v), 7); }

QString EcrireDouble(double v) { return ecrire(v, 15); }

std::optional<double> LireNombre(const QString& texte) {
    QString t = texte.trimmed();
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only what the calculator writes: digits, a sign, a point and the exponent of very
    // large or small results ("1e+20"); never "inf", "nan" or hexadecimal.
    bool chiffre = false;
    for (QChar c : t) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            chiffre = true;
        else if (c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('.') && c != QLatin1Char('e') &&
                 c != QLatin1Char('E'))
            return std::nullopt;
    }
    if (!chiffre) return std::nullopt;
    const QByteArray ascii = t.toLatin1();
    char* fin = nullptr;
    const double v = std::strtod(ascii.constData(), &fin);
    if (fin != ascii.constData() + ascii.size()) return std::nullopt;
    return v;
}

}  // namespace courses
