#include "courses/OptionReponse.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

namespace courses {

namespace {
constexpr int kMarge = 2;  // pixels around the text
}

// The room right of the round box, less a small margin so that no letter touches the edge.
int OptionReponse::largeurTexte() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this).width() - kMarge * 2;
}

QStringList OptionReponse::lignes() const {
    const QString texte = text();
    QTextLayout mise(texte, font(), const_cast<OptionReponse*>(this));
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(o);
    QStringList res;
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
        l.setLineWidth(largeurTexte());
        res << texte.mid(l.textStart(), l.textLength()).trimmed();
    }
    mise.endLayout();
    return res;
}

int OptionReponse::hauteurNecessaire(int minimum) const {
    const int px = static_cast<int>(lignes().size()) * fontMetrics().lineSpacing() + 2 * kMarge;
    return std::max(minimum, plat::PixelsToTwips(px, scale()));
}

void OptionReponse::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = lignes().join(QLatin1Char('\n'));
    // The focus frame shows wherever the keyboard is, also where the page put it before
    // any key was pressed in the window (the style would wait for a Tab).
    if (opt.state & QStyle::State_HasFocus) opt.state |= QStyle::State_KeyboardFocusChange;
    p.drawControl(QStyle::CE_RadioButton, opt);
}

}  // namespace courses
