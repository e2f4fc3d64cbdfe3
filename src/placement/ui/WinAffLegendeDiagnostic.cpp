/*
 * Shows scheduling diagnostics as a strip of small pictures with tooltips. The Afficher methods
 * and FixerNombreGroupes switch sections on or off, creating or deleting their child pictures,
 * after which Redimensionner computes the width and Disposer places them. The Fixer methods cut a
 * set of diagnostics to the kinds a section handles and pass it to its pictures, and each picture
 * turns its set into an image and text in Decrire, reading the causes back from the control. New
 * pictures start blank and a description is made when a set changes, so a section, the genre and
 * the causes have to be set before the diagnostics.
 */
#include "placement/ui/WinAffLegendeDiagnostic.h"

#include "controls/gfx/Couleurs.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/WinMatiere.h"
#include "controls/base/ImagesApplication.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace win_aff_legende_diagnostic {

std::string T(const char* cle) { return TraduireCle(cle); }

// The kinds a forbidding set is cut to before it feeds the groups.
constexpr TypeDiagnostics InterditsRetenus = TypeDiagnostics::DeA(3, 28) | TypeDiagnostics::DeA(33, 41) |
                                             TypeDiagnostics{DiagJoursEcourtesGarantis, DiagAbsenceRessource,
                                                             DiagJourFerie};
// These masks let a caller pass a full set of diagnostics to any section: the kinds foreign to
// that section are dropped before they reach its pictures.
constexpr TypeDiagnostics Verrous{DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
constexpr TypeDiagnostics IndisponibilitesCours = TypeDiagnostics::DeA(29, 32) | TypeDiagnostics::DeA(42, 44) |
                                                  TypeDiagnostics{DiagPeriodeCloturee, DiagIndisponibiliteEtablissement};
constexpr TypeDiagnostics DiagnosticsRessource{DiagVoeuRessource, DiagIndisponibiliteSoupleClasse,
                                               DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                                               DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement};

// Key by genre 1..5 of the row; null for the others.
const char* ParGenre(uint8_t genre, const std::array<const char*, 6>& cles)
{
    // The tables used here start with a null entry, so genre 0 gives null as well, and a genre of
    // 6 or more never reads past the end. Callers must test the result.
    return genre < cles.size() ? cles[genre] : nullptr;
}

// A black bracket at each side of the picture.
void DessinerCrochets(QImage& image)
{
    if (image.isNull())
        return;
    // Converted first because QPainter cannot draw on an indexed image, and this format keeps the
    // transparent pixels.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // The arms are about a quarter of the width. For a picture 9 wide, q is 2: the left bracket
    // has its top arm from x = 0 to 2 and its bottom arm from 0 to 3, and the right one mirrors it
    // from 8 to 6 and 8 to 5.
    const int q = w / 4;
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(QPolygon({QPoint(q, 0), QPoint(0, 0), QPoint(0, h - 1), QPoint(q + 1, h - 1)}));
    p.drawPolyline(QPolygon({QPoint(w - 1 - q, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(w - 2 - q, h - 1)}));
}

// The pictures are drawn on fuchsia, their transparent colour.
QImage ImageNommee(const std::string& nom) { return ImageSansFuchsia(ImageRessource(nom)); }

// The strip of period colours: equal slots, each filled one pixel narrower.
class TBandeCouleurs : public QWidget {
public:
    TBandeCouleurs(QWidget* parent, const std::vector<TColor>& couleurs) : QWidget(parent), FCouleurs(couleurs) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (FCouleurs.empty())
            return;
        QPainter p(this);
        // Whole division: 31 pixels for 6 colours give slots of 5, filled on 4, with one pixel
        // left over at the right. When there are more colours than pixels the slot is 0 and
        // nothing is drawn.
        const int fente = width() / int(FCouleurs.size());
        for (size_t i = 0; i < FCouleurs.size(); ++i)
            p.fillRect(int(i) * fente, 0, std::max(fente - 1, 0), height(), QCouleur(FCouleurs[i]));
    }

private:
    // A reference to the control's own list, not a copy: a new list of colours needs only a
    // repaint, and the list must live as long as the strip is painted.
    const std::vector<TColor>& FCouleurs;
};

} // namespace win_aff_legende_diagnostic
namespace wald = win_aff_legende_diagnostic;

// ---- The picture ----------------------------------------------------------------------------------

TImageDiagnostic::TImageDiagnostic(QWidget* parent, const TAffichageDiagnostic* causes) : QWidget(parent), FCauses(causes)
{
    setAttribute(Qt::WA_Hover);
}

// Resets what is shown but not the sets or flags that led to it, and asks for no repaint, which is
// left to the callers. The tooltip is enabled again because Decrire may have turned it off.
void TImageDiagnostic::Vider()
{
    FConseil.clear();
    FConseilActif = true;
    FNomImage.clear();
    FImage = QImage();
    FCrochets = false;
}

// A later call replaces the picture, so the last one named is the one painted. An empty name
// removes it.
void TImageDiagnostic::MontrerImage(const std::string& nom)
{
    FNomImage = nom;
    FImage = nom.empty() ? QImage() : wald::ImageNommee(nom);
    update();
}

void TImageDiagnostic::FixerCapaciteSalle(bool flag)
{
    if (flag == FCapaciteSalleInsuffisante)
        return;
    FCapaciteSalleInsuffisante = flag;
    // Cleared in both directions: switching the flag off leaves a blank picture, and switching it
    // on replaces whatever was described before.
    Vider();
    if (flag) {
        FConseil = wald::T("FicLegendeDiagnosticCapaSalleInsuffisante");
        MontrerImage("ChevronRouge");
    }
    update();
}

namespace win_aff_legende_diagnostic {
// Indexed by genre and used for both session marks, which differ by their picture and not by their
// text.
constexpr std::array<const char*, 6> ClesAucuneSeance{nullptr, "FicLegendeDiagnosticAucuneSeanceAvecProf",
                                                      "FicLegendeDiagnosticAucuneSeanceAvecGroupe",
                                                      "FicLegendeDiagnosticAucuneSeanceAvecClasse",
                                                      "FicLegendeDiagnosticAucuneSeanceAvecPartie",
                                                      "FicLegendeDiagnosticAucuneSeanceAvecSalle"};
}

void TImageDiagnostic::FixerAucuneSeance(bool flag)
{
    if (flag == FAucuneSeance)
        return;
    FAucuneSeance = flag;
    Vider();
    // The genre is read at this moment only, so it must be set before the flag. A genre without a
    // key still gets the picture, with no tooltip.
    if (flag && GenreLegende != GenreLegendeDiagnostic::Aucun) {
        if (const char* cle = wald::ParGenre(GenreLegende, wald::ClesAucuneSeance))
            FConseil = wald::T(cle);
        MontrerImage("PointDExclamation");
    }
    update();
}

void TImageDiagnostic::FixerSeanceMalPrecisee(bool flag)
{
    if (flag == FSeanceMalPrecisee)
        return;
    FSeanceMalPrecisee = flag;
    Vider();
    if (flag && GenreLegende != GenreLegendeDiagnostic::Aucun) {
        if (const char* cle = wald::ParGenre(GenreLegende, wald::ClesAucuneSeance))
            FConseil = wald::T(cle);
        MontrerImage("CoursPersoMalPrecise");
    }
    update();
}

void TImageDiagnostic::FixerDiagnostics(TypeDiagnostics types)
{
    // An equal set is not described again, even if the causes behind it have changed.
    // AlimenterGroupes gets round this by emptying the set first.
    if (types == FDiagnostics)
        return;
    FDiagnostics = types;
    Actualiser();
}

void TImageDiagnostic::FixerDiagnosticsAssouplis(TypeDiagnostics types)
{
    if (types == FDiagnosticsAssouplis)
        return;
    FDiagnosticsAssouplis = types;
    Actualiser();
}

void TImageDiagnostic::Actualiser()
{
    // The softened set is described first, so that the forbidding one has the last word: its
    // picture replaces the other and its lines go above. Brackets mark a picture that comes from
    // softened kinds alone.
    Vider();
    const bool assouplis = Decrire(FDiagnosticsAssouplis, true);
    const bool interdits = Decrire(FDiagnostics, false);
    if (assouplis && !interdits && !FImage.isNull()) {
        wald::DessinerCrochets(FImage);
        FCrochets = true;
    }
    update();
}

// On entry the text holds the start of the line; each cause completes it. With two causes the
// start is repeated, giving "start A" and below it "start B and C". An Objet1 of 0 means no cause,
// and the text is then left as it came.
void TImageDiagnostic::TexteCauses(int32_t type, std::string& texte, bool maxAB, bool assouplis) const
{
    if (FCauses == nullptr)
        return;
    const TCausesDiagnostic& causes = FCauses->Causes(assouplis)[size_t(type)];
    auto pieces = [&](const TCauseDiagnostic& c) {
        std::string s = LibelleMatiere(c.Objet1);
        // A subject paired with itself is named once: 5 and 5 give one name, 5 and 7 give both.
        if (c.Objet2 != 0 && c.Objet2 != c.Objet1)
            s += wald::T("FicLegendeDiagnosticEt") + LibelleMatiere(c.Objet2);
        if (maxAB)
            s += wald::T("FicLegendeDiagnosticMaxHoraireAB");
        if (assouplis)
            s += wald::T("FicLegendeDiagnosticAssouplissement");
        return s;
    };
    if (causes.Premiere.Objet1 == 0)
        return;
    // Copied before the first cause is appended, since the second line needs the bare start again.
    const std::string ligne = texte;
    texte += pieces(causes.Premiere);
    if (causes.Seconde.Objet1 != 0)
        texte += "\n" + ligne + pieces(causes.Seconde);
}

// Goes through the kinds in rising order, adding each line above the previous ones and replacing
// the picture. With kinds 14 and 20, the tooltip begins with the line of 20 and the picture is
// that of 20. Returns true if at least one kind was recognised. The set is received by value, so
// the exclusions below do not touch the stored one.
bool TImageDiagnostic::Decrire(TypeDiagnostics types, bool assouplis)
{
    // A per-week maximum makes the paired-weeks one of the same span say nothing more.
    for (int32_t k = 8; k <= 11; ++k)
        if (types.Contient(k))
            types.Exclure(k - 4);
    for (int32_t k = 25; k <= 28; ++k)
        if (types.Contient(k))
            types.Exclure(k - 4);
    // Empty for the forbidding set, which lets the cases below append it without a test.
    const std::string assoupli = assouplis ? wald::T("FicLegendeDiagnosticAssouplissement") : std::string();
    bool decrit = false;
    for (int32_t k = 0; k < NombreTypesDiagnostic; ++k) {
        if (!types.Contient(k))
            continue;
        std::string ligne;
        const char* image = nullptr;
        auto cle = [&](const char* c) { ligne = wald::T(c); };
        auto causes = [&](const char* c, bool ab) {
            ligne = wald::T(c);
            TexteCauses(k, ligne, ab, assouplis);
        };
        static constexpr const char* MaxRessource[] = {
            "FicLegendeDiagnosticMaxHoraireRessourceJournee", "FicLegendeDiagnosticMaxHoraireRessourceMatin",
            "FicLegendeDiagnosticMaxHoraireRessourceSoir", "FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir"};
        static constexpr const char* Incompatibles[] = {
            "FicLegendeDiagnosticMatieresIncompatiblesJournee", "FicLegendeDiagnosticMatieresIncompatiblesMatin",
            "FicLegendeDiagnosticMatieresIncompatiblesSoir", "FicLegendeDiagnosticMatieresIncompatiblesMatinOuSoir",
            "FicLegendeDiagnosticMatieresIncompatibles2Jours"};
        static constexpr const char* MaxMatiere[] = {
            "FicLegendeDiagnosticMaxHoraireMatiereJournee", "FicLegendeDiagnosticMaxHoraireMatiereMatin",
            "FicLegendeDiagnosticMaxHoraireMatiereSoir", "FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir"};
        static constexpr const char* IndispoSouple[] = {
            "FicLegendeDiagnosticIndispoSoupleClasse", "FicLegendeDiagnosticIndispoSoupleProf",
            "FicLegendeDiagnosticIndispoSoupleSalle", "FicLegendeDiagnosticIndispoSoupleCours"};
        static constexpr const char* Poids[] = {
            "FicLegendeDiagnosticPoidsPedagogiquesJournee", "FicLegendeDiagnosticPoidsPedagogiquesMatin",
            "FicLegendeDiagnosticPoidsPedagogiquesSoir", "FicLegendeDiagnosticPoidsPedagogiquesMatinOuSoir"};
        static constexpr const char* Sites[] = {"FicLegendeDiagnosticSitesIncompatiblesHeureTransition",
                                                "FicLegendeDiagnosticSitesIncompatiblesDureeTrajet",
                                                "FicLegendeDiagnosticSitesIncompatiblesNbTransitions"};
        static constexpr std::array<const char*, 6> VerrouVert{
            nullptr, "FicRubriProfOccupeCoursVerrouVert", "FicRubriGroupeOccupeCoursVerrouVert",
            "FicRubriClasseOccupeCoursVerrouVert", "FicRubriPartieOccupeCoursVerrouVert",
            "FicRubriSalleOccupeCoursVerrouVert"};
        static constexpr std::array<const char*, 6> VerrouRouge{
            nullptr, "FicRubriProfOccupeCoursVerrouRouge", "FicRubriGroupeOccupeCoursVerrouRouge",
            "FicRubriClasseOccupeCoursVerrouRouge", "FicRubriPartieOccupeCoursVerrouRouge",
            "FicRubriSalleOccupeCoursVerrouRouge"};
        static constexpr std::array<const char*, 6> VoeuRessource{nullptr, "FicLegendeDiagnosticVoeuProf", nullptr,
                                                                  "FicLegendeDiagnosticVoeuClasse", nullptr,
                                                                  "FicLegendeDiagnosticVoeuSalle"};
        static constexpr std::array<const char*, 6> IndispoRessource{
            nullptr, "FicLegendeDiagnosticIndispoProf", nullptr, "FicLegendeDiagnosticIndispoClasse",
            "FicLegendeDiagnosticIndispoClasse", "FicLegendeDiagnosticIndispoSalle"};
        // Leaves the line empty when the genre has no text; the picture of the kind is still
        // shown.
        auto parGenre = [&](const std::array<const char*, 6>& cles) {
            if (const char* c = wald::ParGenre(GenreLegende, cles))
                ligne = wald::T(c);
        };
        // Runs of kinds index their table by the distance from the first one: kind 6 reads
        // MaxRessource[2] and kind 27 reads MaxMatiere[2]. A kind sent to default is skipped by
        // the loop's continue, so it does not count as described.
        switch (k) {
        case 1: cle("FicLegendeDiagnosticVoeuCours"); image = "DiagFicheCoursDemiVoeu"; break;
        case 2:
            parGenre(VoeuRessource);
            // Without a wish text for this genre the tooltip is disabled for the whole picture,
            // including lines from other kinds, until the next Vider.
            if (ligne.empty())
                FConseilActif = false;
            image = "DiagFicheCoursDemiVoeu";
            break;
        case 3: cle("FicLegendeDiagnosticRepartitionQuinzaine"); image = "DiagFicheCoursRouge"; break;
        case 4: case 5: case 6: case 7:
            ligne = wald::T(MaxRessource[k - 4]) + wald::T("FicLegendeDiagnosticMaxHoraireAB") + assoupli;
            image = "DiagFicheCoursJaune";
            break;
        case 8: case 9: case 10: case 11:
            ligne = wald::T(MaxRessource[k - 8]) + assoupli;
            image = "DiagFicheCoursJaune";
            break;
        case 12: ligne = wald::T("FicLegendeDiagnosticPlageHoraireGarantie") + assoupli; image = "DiagFicheCoursOrangeGaranti"; break;
        case 13: ligne = wald::T("FicLegendeDiagnosticDemiJourneeTravaillee") + assoupli; image = "DiagFicheCoursViolet"; break;
        case 14: causes("FicLegendeDiagnosticSuccessionMatiere", false); image = "DiagFicheCoursBleuClairSucc"; break;
        case 15: case 16: case 17: case 18: case 19:
            causes(Incompatibles[k - 15], false);
            image = "DiagFicheCoursBleuClairIncomp";
            break;
        case 20: cle("FicLegendeDiagnosticRecreation"); image = "DiagFicheCoursMarron"; break;
        case 21: case 22: case 23: case 24: causes(MaxMatiere[k - 21], true); image = "DiagFicheCoursBleuClairMHM"; break;
        case 25: case 26: case 27: case 28: causes(MaxMatiere[k - 25], false); image = "DiagFicheCoursBleuClairMHM"; break;
        case 29: case 30: case 31: case 32: cle(IndispoSouple[k - 29]); image = "DiagFicheCoursDemiIndispoOptionnelle"; break;
        case 33: case 34: case 35: case 36: ligne = wald::T(Poids[k - 33]) + assoupli; image = "DiagFicheCoursVert"; break;
        case 37: case 38: case 39: cle(Sites[k - 37]); image = "DiagFicheCoursRose"; break;
        case 40: cle("FicLegendeDiagnosticDemiPensionPasDeService"); image = "DiagFicheCoursMarronDemiPension"; break;
        case 41:
            // No service at all already says it.
            if (types.Contient(DiagDemiPensionPasDeService))
                continue;
            cle("FicLegendeDiagnosticDemiPensionMaximaDepasses");
            image = "DiagFicheCoursMarronDemiPension";
            break;
        case 42: cle("FicLegendeDiagnosticIndispoCours"); image = "DiagFicheCoursDemiIndispo"; break;
        case 43: cle("FicLegendeDiagnosticChoixSemaineCours"); image = "DiagFicheCoursDemiIndispo"; break;
        case 44: parGenre(IndispoRessource); image = "DiagFicheCoursDemiIndispo"; break;
        case 48: parGenre(VerrouVert); image = "VerrouVertPetit"; break;
        case 49: parGenre(VerrouRouge); image = "VerrouRougePetit"; break;
        case 52: cle("FicLegendeDiagnosticIndisponibiliteEtablissement"); image = "DiagFicheCoursIndispoEtatb"; break;
        case 54: ligne = wald::T("FicLegendeDiagnosticJoursEcourtes") + assoupli; image = "DiagFicheCoursOrange"; break;
        case 55: cle("FicLegendeDiagnosticAbsenceProfesseur"); image = "DiagFicheCoursAbsence"; break;
        case 61: cle("FicLegendeDiagnosticJourFerie"); image = "DiagFicheCoursJourFerie"; break;
        default: continue;
        }
        decrit = true;
        if (!ligne.empty())
            FConseil = FConseil.empty() ? ligne : ligne + "\n" + FConseil;
        if (image != nullptr)
            MontrerImage(image);
    }
    return decrit;
}

void TImageDiagnostic::paintEvent(QPaintEvent*)
{
    if (FImage.isNull())
        return;
    QPainter p(this);
    // The image is stretched to the widget, whose size Disposer fixes by section.
    p.drawImage(QRect(QPoint(0, 0), size()), FImage);
}

bool TImageDiagnostic::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(e);
        if (FConseilActif && !FConseil.empty())
            QToolTip::showText(aide->globalPos(), QString::fromStdString(FConseil), this);
        else
            QToolTip::hideText();
        // Handled even without text, so that the parent does not show its own tooltip in this
        // place.
        return true;
    }
    return QWidget::event(e);
}

// ---- The control ----------------------------------------------------------------------------------

TAffichageDiagnostic::TAffichageDiagnostic(QWidget* owner) : QWidget(owner)
{
    // Needed for the white of the palette to be painted behind the pictures.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The strip exists from the start with no size; Disposer gives it one while the colours are
    // shown.
    FBande = new wald::TBandeCouleurs(this, FCouleurs);
    FBande->setGeometry(0, 0, 0, 0);
}

TAffichageDiagnostic::~TAffichageDiagnostic() = default;

TImageDiagnostic* TAffichageDiagnostic::NouvelleImage()
{
    auto* image = new TImageDiagnostic(this, this);
    image->GenreLegende = FGenre;
    // A child added to a parent already on screen stays hidden until it is shown. The genre is set
    // above, before a flag or a set can be described.
    image->show();
    return image;
}

namespace win_aff_legende_diagnostic {
// Deleting a child widget also takes it off its parent's list. The list is emptied, or the pointer
// reset, because Disposer and FixerGenre go through them again afterwards.
void Liberer(std::vector<TImageDiagnostic*>& images)
{
    for (TImageDiagnostic* i : images)
        delete i;
    images.clear();
}
void Liberer(TImageDiagnostic*& image)
{
    delete image;
    image = nullptr;
}
} // namespace win_aff_legende_diagnostic

// Shares 30 pixels between the periods less one, with at least 5 for each slot, plus one pixel. 4
// periods give 3 slots of 10, so 31; 11 periods give 10 slots of 5, so 51; the result stops at
// 261, reached with 53 periods.
int32_t TAffichageDiagnostic::LargeurCouleursPour(int32_t periodes)
{
    const int32_t e = std::max(periodes - 1, 0);
    const int32_t s = e != 0 ? 30 / e : 0;
    return std::min(261, 1 + e * (s > 4 ? s : 5));
}

void TAffichageDiagnostic::AfficherCouleurs(bool flag)
{
    if (flag == FAvecCouleurs)
        return;
    FAvecCouleurs = flag;
    // The width is computed when the strip is switched on and kept until it is switched on again.
    if (flag)
        FLargeurCouleurs = LargeurCouleursPour(NombrePeriodes());
    Redimensionner();
}

void TAffichageDiagnostic::AfficherAucuneSeance(bool flag)
{
    if (flag == FAvecAucuneSeance)
        return;
    FAvecAucuneSeance = flag;
    if (flag) {
        TImageDiagnostic* i = NouvelleImage();
        i->FixerAucuneSeance(true);
        FSeances.push_back(i);
    } else {
        // Both session marks share this list, so switching either one off removes both, and the
        // other flag has to follow.
        wald::Liberer(FSeances);
        FAvecSeanceMalPrecisee = false;
    }
    Redimensionner();
}

void TAffichageDiagnostic::AfficherSeanceMalPrecisee(bool flag)
{
    if (flag == FAvecSeanceMalPrecisee)
        return;
    FAvecSeanceMalPrecisee = flag;
    if (flag) {
        TImageDiagnostic* i = NouvelleImage();
        i->FixerSeanceMalPrecisee(true);
        FSeances.push_back(i);
    } else {
        wald::Liberer(FSeances);
        FAvecAucuneSeance = false;
    }
    Redimensionner();
}

void TAffichageDiagnostic::AfficherCapaciteSalle(bool flag)
{
    if (flag == FAvecCapaciteSalle)
        return;
    FAvecCapaciteSalle = flag;
    if (flag) {
        FCapacite = NouvelleImage();
        FCapacite->FixerCapaciteSalle(true);
    } else {
        wald::Liberer(FCapacite);
    }
    Redimensionner();
}

void TAffichageDiagnostic::AfficherVerrous(bool flag)
{
    if (flag == FAvecVerrous)
        return;
    // The new lock picture is blank until the next FixerVerrous, which keeps no set of its own to
    // replay.
    FAvecVerrous = flag;
    if (flag)
        FVerrou = NouvelleImage();
    else
        wald::Liberer(FVerrou);
    Redimensionner();
}

void TAffichageDiagnostic::AfficherIndisponibilitesCours(bool flag)
{
    if (flag == FAvecIndisponibilitesCours)
        return;
    FAvecIndisponibilitesCours = flag;
    if (flag)
        FIndispos = {NouvelleImage(), NouvelleImage()};
    else
        wald::Liberer(FIndispos);
    Redimensionner();
}

void TAffichageDiagnostic::AfficherDiagnosticsRessource(bool flag)
{
    if (flag == FAvecDiagnosticsRessource)
        return;
    FAvecDiagnosticsRessource = flag;
    if (flag)
        FRessource = {NouvelleImage(), NouvelleImage()};
    else
        wald::Liberer(FRessource);
    Redimensionner();
}

void TAffichageDiagnostic::FixerNombreGroupes(int32_t n)
{
    n = std::max(n, 0);
    if (n == NombreGroupes())
        return;
    // The pictures are made anew even when only one is added, so the diagnostics have to be given
    // again after a change of number.
    wald::Liberer(FGroupes);
    for (int32_t k = 0; k < n; ++k)
        FGroupes.push_back(NouvelleImage());
    Redimensionner();
}

void TAffichageDiagnostic::FixerGenre(uint8_t genre)
{
    FGenre = genre;
    switch (genre) {
    case GenreLegendeDiagnostic::Professeur: FConseilBande = wald::T("FicLegendeDiagnosticPeriodeProf"); break;
    case GenreLegendeDiagnostic::Classe: FConseilBande = wald::T("FicLegendeDiagnosticPeriodeClasse"); break;
    case GenreLegendeDiagnostic::Salle: FConseilBande = wald::T("FicLegendeDiagnosticPeriodeSalle"); break;
    default: FConseilBande.clear(); break;
    }
    FBande->setToolTip(QString::fromStdString(FConseilBande));
    // Hands the genre to the existing pictures without describing them again: texts already made
    // keep the old genre until their set changes.
    for (auto* liste : {&FSeances, &FIndispos, &FRessource, &FGroupes})
        for (TImageDiagnostic* i : *liste)
            i->GenreLegende = genre;
    for (TImageDiagnostic* i : {FCapacite, FVerrou})
        if (i != nullptr)
            i->GenreLegende = genre;
}

void TAffichageDiagnostic::FixerCouleurs(int32_t, const std::vector<TColor>& couleurs)
{
    // Colours given while the strip is off are dropped, so AfficherCouleurs(true) comes first.
    if (!FAvecCouleurs)
        return;
    FCouleurs = couleurs;
    FBande->update();
}

// One set for each group picture, in their order from left to right. A kind in none of these sets
// is not shown by the groups.
TypeDiagnostics TAffichageDiagnostic::GroupeDiagnostics(int32_t groupe)
{
    switch (groupe) {
    case 0: return {DiagPlageHoraireGarantie, DiagRecreation, DiagAbsenceRessource, DiagJourFerie};
    case 1: return {DiagRepartitionQuinzaine, DiagDemiJourneeTravaillee};
    case 2: return TypeDiagnostics::DeA(4, 11) | TypeDiagnostics{DiagJoursEcourtesGarantis};
    case 3: return TypeDiagnostics::DeA(14, 19);
    case 4: return TypeDiagnostics::DeA(21, 28);
    case 5: return TypeDiagnostics::DeA(40, 41);
    case 6: return TypeDiagnostics::DeA(33, 36);
    case 7: return TypeDiagnostics::DeA(37, 39);
    default: return {};
    }
}

void TAffichageDiagnostic::AlimenterGroupes(TypeDiagnostics types, bool assouplis)
{
    // Emptied first, so that a picture's description never mixes an old set with the new one.
    for (TImageDiagnostic* i : FGroupes)
        assouplis ? i->FixerDiagnosticsAssouplis({}) : i->FixerDiagnostics({});
    // Bounded on both sides: with 3 pictures the sets 3 to 7 are not shown, and pictures beyond
    // the known sets stay blank.
    for (int32_t k = 0; k < NombreGroupes() && k < NombreGroupesDiagnostics; ++k) {
        const TypeDiagnostics d = types & GroupeDiagnostics(k);
        assouplis ? FGroupes[size_t(k)]->FixerDiagnosticsAssouplis(d) : FGroupes[size_t(k)]->FixerDiagnostics(d);
    }
}

void TAffichageDiagnostic::FixerDiagnostics(TypeDiagnostics types)
{
    FDiagnostics = types & wald::InterditsRetenus;
    AlimenterGroupes(FDiagnostics, false);
}

void TAffichageDiagnostic::FixerDiagnosticsAssouplis(TypeDiagnostics types)
{
    // Stored whole, unlike the forbidding set; the group masks do the sorting.
    FDiagnosticsAssouplis = types;
    AlimenterGroupes(types, true);
}

void TAffichageDiagnostic::FixerVerrous(TypeDiagnostics types)
{
    if (FAvecVerrous && FVerrou != nullptr)
        FVerrou->FixerDiagnostics(types & wald::Verrous);
}

void TAffichageDiagnostic::FixerIndisponibilitesCours(int32_t index, TypeDiagnostics types)
{
    // Index 0 fills the left half, 1 the right and 2 both. The halves are cleared first, so a call
    // with 1 after a call with 0 blanks the left picture.
    FIndisponibilites = {};
    const TypeDiagnostics d = types & wald::IndisponibilitesCours;
    if (index == 0 || index == 2)
        FIndisponibilites[0] = d;
    if (index == 1 || index == 2)
        FIndisponibilites[1] = d;
    if (FAvecIndisponibilitesCours && FIndispos.size() == 2) {
        FIndispos[0]->FixerDiagnostics(FIndisponibilites[0]);
        FIndispos[1]->FixerDiagnostics(FIndisponibilites[1]);
    }
}

void TAffichageDiagnostic::FixerDiagnosticsRessource(int32_t index, TypeDiagnostics types)
{
    if (index != 0 && index != 1)
        return;
    FDiagnosticsRessource = {};
    FDiagnosticsRessource[size_t(index)] = types & wald::DiagnosticsRessource;
    // Only the picture of this index is updated, so one call for each half fills both.
    if (FAvecDiagnosticsRessource && FRessource.size() == 2)
        FRessource[size_t(index)]->FixerDiagnostics(FDiagnosticsRessource[size_t(index)]);
}

// Nothing is redrawn here: the pictures read the causes while describing a set, so the causes have
// to be in place before it is given.
void TAffichageDiagnostic::FixerCauses(bool assouplies, const TCausesPlace& causes)
{
    (assouplies ? FCausesAssouplies : FCausesInterdites) = causes;
}

int32_t TAffichageDiagnostic::LargeurLegende(int32_t genre, int32_t nombre)
{
    if (genre != 2)
        return 0;
    // -1 stands for the full legend: 74 is 10 + 8 * 8, the width of eight groups. Three groups
    // give 34.
    return nombre == -1 ? 74 : 10 + 8 * nombre;
}

int32_t TAffichageDiagnostic::LargeurPointDExclamation()
{
    return ImageRessource("PointDExclamation").width();
}

int32_t TAffichageDiagnostic::LargeurSeanceMalPrecisee()
{
    return ImageRessource("CoursPersoMalPrecise").width();
}

void TAffichageDiagnostic::Redimensionner()
{
    // These widths must match the steps of x in Disposer. A lock with eight groups takes 10 + 64 =
    // 74. The two session marks count once, as they share one place.
    int32_t largeur = (FAvecCouleurs ? FLargeurCouleurs : 0) + (FAvecCapaciteSalle ? 7 : 0) +
                      (FAvecAucuneSeance || FAvecSeanceMalPrecisee ? 15 : 0) + (FAvecVerrous ? 10 : 0) +
                      (FAvecIndisponibilitesCours ? 10 : 0) + (FAvecDiagnosticsRessource ? 10 : 0) +
                      8 * NombreGroupes();
    const QRect g = geometry();
    // Keeps the right edge still: at x = 100 and 50 wide, a new width of 74 moves the left edge to
    // 76.
    if (AligneADroite)
        setGeometry(g.x() + g.width() - largeur, g.y(), largeur, g.height());
    else
        setGeometry(g.x(), g.y(), largeur, g.height());
    // Called directly because a section can change without changing the total width, in which case
    // no resize event comes.
    Disposer();
}

void TAffichageDiagnostic::Disposer()
{
    const int32_t h = height();
    int32_t x = 0;
    // Centres a picture in the height: 11 pixels in a control of 17 start at 3.
    auto centre = [h](int32_t hauteur) { return (h - hauteur) / 2; };
    if ((FAvecAucuneSeance || FAvecSeanceMalPrecisee) && !FSeances.empty()) {
        // The session pictures lie on the same spot, so x moves on once for all of them.
        for (TImageDiagnostic* i : FSeances)
            i->setGeometry(x, centre(15), 15, 15);
        x += 15;
    }
    if (FAvecCapaciteSalle && FCapacite != nullptr) {
        FCapacite->setGeometry(x, centre(11), 7, 11);
        x += 7;
    }
    if (FAvecCouleurs) {
        FBande->setGeometry(x, 2, FLargeurCouleurs, std::max(h - 4, 0));
        x += FLargeurCouleurs;
    } else {
        FBande->setGeometry(x, 0, 0, 0);
    }
    // The lock is 10 wide, as the width reserves it: the unavailability marks start after it, not over its
    // right half. Each section keeps its own pictures, so the course's unavailabilities and the resource's
    // marks stand side by side whichever was switched on first.
    if (FAvecVerrous && FVerrou != nullptr) {
        FVerrou->setGeometry(x, centre(10), 10, 10);
        x += 10;
    }
    // The course's marks come before the resource's; each pair takes 10 pixels, as the width
    // reserves.
    for (auto* liste : {&FIndispos, &FRessource})
        for (TImageDiagnostic* i : *liste) {
            i->setGeometry(x, centre(11), 5, 11);
            x += 5;
        }
    // The pictures are 9 wide but placed every 8 pixels, so neighbours share a column.
    for (TImageDiagnostic* i : FGroupes) {
        i->setGeometry(x, centre(15), 9, 15);
        x += 8;
    }
}

// A change of height moves the centred pictures, so the layout is done again.
void TAffichageDiagnostic::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Disposer();
}

void TAffichageDiagnostic::mousePressEvent(QMouseEvent* e)
{
    // Accepting keeps Qt from also passing the press to the parent, which would otherwise receive
    // it twice. Buttons other than the left one stop here.
    e->accept();
    // The cell under the control takes the click as its own.
    if (e->button() == Qt::LeftButton && parentWidget() != nullptr) {
        const QPointF point = e->position() + QPointF(0, height());
        QMouseEvent relaye(QEvent::MouseButtonPress, point, parentWidget()->mapToGlobal(point), e->button(),
                           e->buttons(), e->modifiers());
        // sendEvent delivers at once, before returning, so the event can live on the stack.
        QCoreApplication::sendEvent(parentWidget(), &relaye);
    }
}
