#pragma once
// The zones of the study drawing: where a click answers a question, and what the
// pointer names when it hovers over the diagram and its devices. Every bound is
// strict, in twips relative to a reference point of the drawing.
#include <span>
#include <utility>

namespace simple_lighting {

struct Rect {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // x from, to; y from, to
    bool contient(double x, double y) const;
};

// The two points question 7 measures, drawing twips from the diagram's origin: both ends
// of the phase conductor between the divisional breaker (closed then) and the switch. Two
// points of one conductor read 0 V whatever the switch does, so the reading stays true
// while the trainee operates it. The meter's display is painted at PointMesure3.
struct PointSchema {
    double x, y;
};
inline constexpr PointSchema kSondePhaseDisjoncteur{870, 1500};
inline constexpr PointSchema kSondePhaseInterrupteur{1650, 2220};

// The part of the diagram that a click question asks for (relative to its origin).
struct ZoneReponse {
    int question;  // QuestionEnCours
    Rect zone;
};
// nullptr for a question that is not answered on the drawing.
const ZoneReponse* ZoneDeQuestion(int question);
// True once every question answered on the drawing lies before `question`: from then on
// the hover help may name the devices those questions ask for.
bool QuestionsDuDessinPassees(int question);

// The reference points of the hover zones: the diagram's origin and the places where
// the device pictures are painted.
enum class Repere { Origine, Interrupteur, Disjoncteur, DisjGeneral };
struct Reperes {
    double origineX, origineY;
    double interrupteurX, interrupteurY;
    double disjoncteurX, disjoncteurY;
    double disjGeneralX, disjGeneralY;
    std::pair<double, double> de(Repere r) const;
};

struct ZoneBulle {
    Repere repere;
    Rect zone;
    int texte;  // string id of the tooltip
    Rect main;  // where the hand pointer shows (empty: nowhere)
};
std::span<const ZoneBulle> ZonesBulle();
// The first zone containing (x, y), or nullptr.
const ZoneBulle* ZoneSousPointeur(const Reperes& r, double x, double y);

}  // namespace simple_lighting
