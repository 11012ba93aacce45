// What the two-way pages teach, read as the trainee reads them once the program folder is
// laid out: the installation under power is touched nowhere, a lamp fed straight from the
// phase stays live even when a device on its neutral puts it out, and the push button is
// written the trade's way.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

#include "platform/Rtf.h"

namespace {

// The text of a page as laid out, its no-break spaces turned to plain ones.
QString TextePage(const char* nom) {
    QTextDocument doc;
    EXPECT_TRUE(plat::LoadRtf(QStringLiteral(B2_APP_DIR "/") + QString::fromLatin1(nom), doc)) << nom;
    return doc.toRawText().simplified();
}

TEST(PagesVaEtVient, StateWhatHolds) {
    const struct {
        const char* page;
        const char* faux;   // what the page must no longer say
        const char* juste;  // what it says instead
    } cas[] = {
        {"CX_Inf15.rtf", "Toute borne reliée à la phase", "l'installation est sous tension : ne touchez plus à aucune borne"},
        // Taking up the wiring again: the rule the wiring recalls, whole.
        {"CX_Inf15.rtf", "ouvrez d'abord un disjoncteur",
         "retenez la règle : avant de toucher une borne, coupez le courant, condamnez le disjoncteur et vérifiez l'absence de tension."},
        // The test is passed by each commutator switching the lamp, as the lesson asks.
        {"CX_Inf15.rtf", "réussi dès que la lampe s'allume", "réussi quand chacun des deux commutateurs a allumé ou éteint la lampe"},
        {"CX_Inf11.rtf", "plus rien ne la commande", "sur le neutre la commande encore"},
        {"CX_Inf11.rtf", "plus rien ne la commande", "même éteinte, la lampe reste sous tension"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.page);
        const QString texte = TextePage(c.page);
        EXPECT_FALSE(texte.contains(QString::fromUtf8(c.faux), Qt::CaseInsensitive));
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.juste))) << texte.toStdString();
    }
    // The push button keeps its hyphen, and both words take the plural.
    const QRegularExpression mal(QStringLiteral("boutons? poussoirs?|bouton-poussoirs|boutons-poussoir\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
    for (int n = 6; n <= 16; ++n) {
        const QByteArray page = QByteArray("CX_Inf") + QByteArray::number(n) + ".rtf";
        EXPECT_FALSE(TextePage(page.constData()).contains(mal)) << page.constData();
    }
}

}  // namespace
