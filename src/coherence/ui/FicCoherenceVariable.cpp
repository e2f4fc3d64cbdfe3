/*
 * Shows and edits the stored limits, weights, subject constraints and courses behind one
 * constraint failure, in group boxes built once and lent to a host panel. Preparer records the
 * failure's resources and courses and fills the boxes; the Placer methods then reparent the wanted
 * ones side by side into the host, and ReprendreBoites brings them back. A change in a limits box
 * goes through Ecrire, which writes the resource's record and then calls Remplir to show what it
 * holds. FRemplissage is raised during fillings so that the signals they cause write nothing.
 * Course durations, frequencies and deletions go through the hooks of
 * CrochetsDesVariablesCoherence.
 */
#include "coherence/ui/FicCoherenceVariable.h"
#include "model/courses/LectureCours.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/lists/QxSelecStd.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "model/courses/TextesCours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/moves/WinEvaluation.h"
#include "controls/base/ImagesApplication.h"
#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinMatiere.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinInfoPoids.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <string_view>
#include <utility>
#include <string>

namespace {

// The two kinds whose records the limits boxes can edit. Preparer turns a resource of another kind
// into 0 before it reaches them.
constexpr uint8_t GenreVarProfesseur = 0, GenreVarClasse = 2;
// The stored value that means no limit on worked half-days. A stored 0 is a real limit, none
// worked, so 0 cannot serve for that here.
constexpr uint32_t SansLimiteDJT = 8;
constexpr int32_t LargeurColonneVar = 160, HauteurLigneVar = 24;

// Looks up a text under this form's prefix: TVar("Rien") asks the dictionary for
// FicCoherenceVariable_RS_Rien. Texts of other units need TraduireCle with their full key.
QString TVar(const char* cle)
{
    return QString::fromStdString(TraduireCle(std::string("FicCoherenceVariable_RS_") + cle));
}

// "-" then the numbers from `premier` to `dernier`.
void RemplirNombres(TQxbsSkinComboBox* combo, int32_t premier, int32_t dernier)
{
    // Clearing and refilling a combo changes its current index and so emits currentIndexChanged.
    // The callers fill before connecting, or with FRemplissage raised.
    combo->clear();
    combo->addItem(TVar("Rien"));
    // The callers here pass 1 as `premier`, so that an item's index is its number and index 0 is
    // none. Another start would break the places that store currentIndex as the value.
    for (int32_t i = premier; i <= dernier; ++i)
        combo->addItem(QString::number(i));
}

// Worked half-days: item 0 stands for no limit (8), item i for i - 1.
int32_t IndiceDJT(uint32_t valeur, const TQxbsSkinComboBox* combo)
{
    // The shift by one leaves room for the "-" item. With 5 days the items are "-", 0, 1, 2, 3, 4:
    // a stored 3 selects index 4, a stored 8 selects index 0, and a stored 6 is capped at the last
    // index, 5.
    return valeur == SansLimiteDJT ? 0 : std::min<int32_t>(int32_t(valeur) + 1, combo->count() - 1);
}
// Inverse of IndiceDJT for the values the combo offers: index 4 gives 3, index 1 gives 0. An index
// of -1, a combo with nothing selected, counts as no limit like index 0.
uint32_t ValeurDJT(int32_t indice) { return indice <= 0 ? SansLimiteDJT : uint32_t(indice - 1); }

// "-" then the durations of 1 to `dernier` places: item i stands for i places.
void RemplirDurees(TQxbsSkinComboBox* combo, int32_t dernier)
{
    // The previous selection is lost here, so a caller that refills a combo has to set its index
    // again afterwards, as RemplirMaximaHoraires does.
    combo->clear();
    combo->addItem(TVar("Rien"));
    for (int32_t n = 1; n <= dernier; ++n)
        combo->addItem(QString::fromStdString(TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(n))));
}

QString TexteDureeCoherence(uint32_t places)
{
    return QString::fromStdString(TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(places)));
}

std::string NomVariable(uint8_t genre, uint32_t ressource)
{
    std::string texte;
    NomRessource(genre, ressource, 0, texte, 0);
    return texte;
}

// Makes the record current (the table's position is the caller's guard) and runs the setter.
template <class F>
void SurRessource(uint8_t genre, uint32_t ressource, F modifier)
{
    // Any kind but a teacher selects the class table, so the caller must pass a teacher, a class
    // or resource 0. Preparer ensures it when it fills FRessources and FRessourcePLG.
    void* table = cadre::Handle(genre == GenreVarProfesseur ? TableProfesseur : TableClasse);
    if (table == nullptr || ressource == 0)
        return;
    // The setters take no record number and act on the table's current record. That is why the
    // read comes first and why a failed read must skip `modifier`: it would otherwise change
    // another teacher or class.
    XiPositionGuard garde(table);
    if (XiLireArticle(table, ressource))
        modifier();
}

// A course can be the first resource of a failure. Preparer sends it to PreparerCours instead of
// keeping it among the resources of the limits boxes.
constexpr uint8_t GenreVarCours = 1;

} // namespace

// One shared set of hooks for the whole program, built at the first call and returned by reference
// so that it can be filled from outside. The callers here test a hook before using it; an empty
// one means that the change is not made.
CrochetsVariablesCoherence& CrochetsDesVariablesCoherence()
{
    static CrochetsVariablesCoherence crochets;
    return crochets;
}

// Adds up, day by day, the places a resource may occupy in a week under its maxima, where 0 means
// no maximum. With 4 full days and one morning-only day, a day maximum of 8, a morning of 4 and an
// afternoon of 3, a full day allows min(8, 4 + 3) = 7 and the last day 4, so the total is 4 * 7 +
// 4 = 32 places.
uint32_t TotalSemaineCoherence(uint32_t jour, uint32_t matin, uint32_t apresMidi)
{
    const TypeInfosBase& infos = InfosBase();
    // A negative count becomes 0 before the conversion to unsigned, where it would turn into a
    // huge number; with no places the total is 0, and p - 1 below cannot wrap.
    const uint32_t p = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    if (p == 0)
        return 0;
    const TypeMiJournee& mj = infos.MiJournee;
    // The bounds are forced into the order finMatin <= debutApresMidi <= p. The subtractions below
    // are unsigned and rely on it: with 10 places, a midday stored at 12 becomes 10 and the
    // afternoon then starts at 10 too.
    const uint32_t finMatin = std::min(mj.DebutMiJournee, p), debutApresMidi = std::clamp(mj.DebutApresMidi, finMatin, p);
    // Without a day maximum a day still counts for one place less than its full length, the
    // longest duration the day combo offers.
    const uint32_t maxJour = jour != 0 ? jour : p - 1;
    // The morning's length when the afternoon takes `a` places, and the afternoon's when the morning does.
    const auto longueurMatin = [&](uint32_t a) {
        // With half board the morning must stop at the start of a meal service that still leaves
        // `a` places after it. With 10 places and active services 4-5 and 5-6, a = 3 accepts both
        // and gives the later start, 5; a = 5 accepts only the first and gives 4.
        if (mj.AvecDemiPension) {
            bool trouve = false;
            uint32_t dernier = 0;
            for (const ServiceDP& s : mj.ServicesDP)
                if (s.Actif && s.Fin <= p && p - s.Fin >= a) {
                    dernier = std::max(dernier, s.Debut);
                    trouve = true;
                }
            if (trouve)
                return dernier;
        }
        // Without half board, or when no service fits, the morning runs up to the start of the
        // afternoon but leaves `a` places free. With 10 places and an afternoon from 6, a = 3
        // gives min(6, 7) = 6 and a = 5 gives 5. The test on a >= p keeps p - a from wrapping.
        return std::min(debutApresMidi, a >= p ? 0 : p - a);
    };
    const auto longueurApresMidi = [&](uint32_t a) {
        // Mirror of the morning: the afternoon begins at the earliest end of a service that starts
        // once the morning's `a` places are over. With 10 places and services 4-5 and 5-6, a = 4
        // gives 10 - 5 = 5 and a = 5 gives 10 - 6 = 4.
        if (mj.AvecDemiPension) {
            bool trouve = false;
            uint32_t premiere = p;
            for (const ServiceDP& s : mj.ServicesDP)
                if (s.Actif && s.Debut >= a && s.Fin <= p) {
                    premiere = std::min(premiere, s.Fin);
                    trouve = true;
                }
            if (trouve)
                return p - premiere;
        }
        // The afternoon starts at the end of the morning bound or after the `a` places used,
        // whichever is later. With 10 places and a bound of 4, a = 3 leaves 6 places and a = 5
        // leaves 5.
        return p - std::min(std::max(a, finMatin), p);
    };
    uint32_t total = 0;
    // The day count is limited to the size of the closed-mornings array, which is indexed below,
    // and a negative count gives no day at all.
    const int32_t jours = std::clamp(infos.NombreJours, 0, int32_t(infos.MatinsFermes.size()));
    for (int32_t d = 0; d < jours; ++d) {
        const bool matinOuvert = !infos.MatinsFermes[size_t(d)], apresMidiOuvert = !infos.ApresMidisFermes[size_t(d)];
        // Stays 0 for a day closed morning and afternoon, which then adds nothing to the week.
        uint32_t permis = 0;
        if (matinOuvert && apresMidiOuvert) {
            // When just one half-day has a maximum, the other is given the longest length that
            // remains compatible with it. When neither has one, the day's maximum alone decides.
            if (matin != 0 && apresMidi != 0)
                permis = matin + apresMidi;
            else if (matin != 0)
                permis = matin + longueurApresMidi(matin);
            else if (apresMidi != 0)
                permis = apresMidi + longueurMatin(apresMidi);
            else
                permis = maxJour;
        } else if (apresMidiOuvert) {
            // The day has no morning, so the longest afternoon is reckoned with 0 places used
            // before it.
            permis = apresMidi != 0 ? apresMidi : longueurApresMidi(0);
        } else if (matinOuvert) {
            permis = matin != 0 ? matin : longueurMatin(0);
        }
        // The day's maximum caps the sum of its halves: 5 + 5 under a maximum of 8 counts for 8.
        total += std::min(maxJour, permis);
    }
    return total;
}

// Builds the boxes and their connections, without values: Preparer fills them for a given failure.
// The ranges offered (days, places, times, weights) are read from InfosBase here, except for the
// duration combos that are refilled later.
TFormCoherenceVariable::TFormCoherenceVariable(QWidget* owner) : QWidget(owner)
{
    // The form itself stays hidden. It owns the boxes and keeps them while no host shows them.
    hide();
    const TypeInfosBase& infos = InfosBase();
    // At least one day, so that the half-day combos always offer the value 0 besides "-".
    const int32_t jours = std::max(infos.NombreJours, 1), dernierJour = std::max(infos.DernierJour, 0);

    SkinGroupBoxDJT = new TQxSkinGroupBox(this);
    SkinGroupBoxDJT->SetCaption(TVar("DJT"));
    for (size_t c = 0; c < 2; ++c) {
        const int32_t x = 8 + int32_t(c) * (LargeurColonneVar + 8);
        LabelNomDJT[c] = new TQxLabel(SkinGroupBoxDJT);
        LabelNomDJT[c]->SetTransparent(true);
        LabelNomDJT[c]->setGeometry(x, 20, LargeurColonneVar, 18);
        SkinComboBoxDJTm[c] = new TQxbsSkinComboBox(SkinGroupBoxDJT);
        SkinComboBoxDJTs[c] = new TQxbsSkinComboBox(SkinGroupBoxDJT);
        for (TQxbsSkinComboBox* combo : {SkinComboBoxDJTm[c], SkinComboBoxDJTs[c]}) {
            combo->clear();
            combo->addItem(TVar("Rien"));
            for (int32_t i = 0; i <= jours - 1; ++i)
                combo->addItem(QString::number(i));
            // Connected after the items are added: the first item added to an empty combo makes it
            // emit currentIndexChanged, which could run Ecrire, and through it Remplir, while
            // other boxes do not exist yet.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { Ecrire(combo); });
        }
        // The row titles stand once, left of the first column; the second column holds its combos only.
        const int32_t xCombo = c == 0 ? x + 80 : x;
        SkinComboBoxDJTm[c]->setGeometry(xCombo, 40, 60, 20);
        SkinComboBoxDJTs[c]->setGeometry(xCombo, 40 + HauteurLigneVar, 60, 20);
        SkinCheckBoxUneDJParJour[c] = new TQxSkinCheckBox(SkinGroupBoxDJT);
        SkinCheckBoxUneDJParJour[c]->SetCaption(TVar("UneDJParJour"));
        SkinCheckBoxUneDJParJour[c]->setGeometry(x, 40 + 2 * HauteurLigneVar, LargeurColonneVar, 18);
        TQxSkinCheckBox* boite = SkinCheckBoxUneDJParJour[c];
        // The handler passes the control itself, because Ecrire recognises what to write by
        // comparing pointers.
        boite->OnClick = [this, boite](QObject*) { Ecrire(boite); };
        for (auto [y, cle] : {std::pair{40, "Matin"}, std::pair{40 + HauteurLigneVar, "Soir"}}) {
            // Leaves at once for the second column, so the two row titles exist only once.
            if (c != 0)
                break;
            auto* libelle = new TQxLabel(SkinGroupBoxDJT);
            libelle->SetTransparent(true);
            libelle->SetCaption(TVar(cle));
            libelle->setGeometry(x, y + 2, 68, 18);
        }
    }

    SkinGroupBoxPLG = new TQxSkinGroupBox(this);
    SkinGroupBoxPLG->SetCaption(TVar("PLG"));
    LabelNomPLG = new TQxLabel(SkinGroupBoxPLG);
    LabelNomPLG->SetTransparent(true);
    LabelNomPLG->setGeometry(8, 20, 200, 18);
    SkinComboBoxPLGj = new TQxbsSkinComboBox(SkinGroupBoxPLG);
    SkinComboBoxPLGdj = new TQxbsSkinComboBox(SkinGroupBoxPLG);
    RemplirNombres(SkinComboBoxPLGj, 1, dernierJour);
    // There can be more half-days than days: with dernierJour = 4 the day combo offers 1 to 4 and
    // this one 1 to 9.
    RemplirNombres(SkinComboBoxPLGdj, 1, 2 * dernierJour + 1);
    for (auto [combo, y, cle] : {std::tuple{SkinComboBoxPLGj, 40, "JourneesLibres"},
                                 std::tuple{SkinComboBoxPLGdj, 40 + HauteurLigneVar, "DemiJourneesLibres"}}) {
        auto* libelle = new TQxLabel(SkinGroupBoxPLG);
        libelle->SetTransparent(true);
        libelle->SetCaption(TVar(cle));
        libelle->setGeometry(8, y + 2, 130, 18);
        combo->setGeometry(140, y, 60, 20);
        // `combo` is a structured binding and is copied into `c`, so the handler keeps the widget
        // pointer and does not depend on the loop variable.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c = combo] { Ecrire(c); });
    }
    // The width follows the controls already placed, so this has to come after them. Preparer
    // later sets the width of the half-day box again, according to the number of columns shown.
    for (TQxSkinGroupBox* boite : {SkinGroupBoxDJT, SkinGroupBoxPLG})
        boite->resize(boite->childrenRect().right() + 10, 40 + 3 * HauteurLigneVar + 8);

    const int32_t placesParJour = std::max(infos.NombrePlacesParJour, 1);
    SkinGroupBoxMaxHRess = new TQxSkinGroupBox(this);
    SkinGroupBoxMaxHRess->SetCaption(TVar("MaximaHoraires"));
    for (auto [y, cle] : {std::pair{40, "Journee"}, std::pair{40 + HauteurLigneVar, "Matin"},
                          std::pair{40 + 2 * HauteurLigneVar, "Soir"}, std::pair{40 + 3 * HauteurLigneVar, "TotalSemaine"}}) {
        auto* libelle = new TQxLabel(SkinGroupBoxMaxHRess);
        libelle->SetTransparent(true);
        libelle->SetCaption(TVar(cle));
        libelle->setGeometry(8, y + 2, 90, 18);
    }
    for (size_t c = 0; c < 2; ++c) {
        const int32_t x = 100 + int32_t(c) * 90;
        LabelNomMaxH[c] = new TQxLabel(SkinGroupBoxMaxHRess);
        LabelNomMaxH[c]->SetTransparent(true);
        LabelNomMaxH[c]->setGeometry(x, 20, 86, 18);
        SkinComboBoxMaxHj[c] = new TQxbsSkinComboBox(SkinGroupBoxMaxHRess);
        SkinComboBoxMaxHm[c] = new TQxbsSkinComboBox(SkinGroupBoxMaxHRess);
        SkinComboBoxMaxHs[c] = new TQxbsSkinComboBox(SkinGroupBoxMaxHRess);
        // Only the day combos are filled here. The half-day ones depend on the day's maximum of
        // the resource shown, so RemplirMaximaHoraires fills them.
        RemplirDurees(SkinComboBoxMaxHj[c], placesParJour - 1);
        int32_t y = 40;
        for (TQxbsSkinComboBox* combo : {SkinComboBoxMaxHj[c], SkinComboBoxMaxHm[c], SkinComboBoxMaxHs[c]}) {
            combo->setGeometry(x, y, 80, 20);
            y += HauteurLigneVar;
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { Ecrire(combo); });
        }
        LabelTotalSemaine[c] = new TQxLabel(SkinGroupBoxMaxHRess);
        LabelTotalSemaine[c]->SetTransparent(true);
        LabelTotalSemaine[c]->setGeometry(x, y + 2, 80, 18);
    }
    // Sized for one column, 200 wide; RemplirMaximaHoraires widens it to 290 when there are two
    // resources.
    SkinGroupBoxMaxHRess->resize(100 + 90 + 10, 40 + 4 * HauteurLigneVar + 8);

    SkinGroupBoxModifCours = new TQxSkinGroupBox(this);
    SkinGroupBoxModifCours->SetCaption(TVar("Cours"));
    LabelDureeCours = new TQxLabel(SkinGroupBoxModifCours);
    LabelDureeCours->SetTransparent(true);
    LabelDureeCours->setGeometry(8, 42, 100, 18);
    SkinComboBoxDureeCours = new TQxbsSkinComboBox(SkinGroupBoxModifCours);
    SkinComboBoxDureeCours->setGeometry(110, 40, 80, 20);
    connect(SkinComboBoxDureeCours, &QComboBox::currentIndexChanged, this, [this] { ChangerDureeCours(); });
    SkinCheckBoxRecreation = new TQxSkinCheckBox(SkinGroupBoxModifCours);
    SkinCheckBoxRecreation->SetCaption(TVar("RespecterRecres"));
    SkinCheckBoxRecreation->setGeometry(8, 40 + HauteurLigneVar, 180, 18);
    // Only a base with a break to respect offers it.
    SkinCheckBoxRecreation->setVisible(infos.RecreationMatin || infos.RecreationApresMidi);
    // FRemplissage is raised while PreparerCours sets the tick, and FCours is 0 when there is no
    // course to edit. For a son, FCours is its father, so the tick is written to the father.
    SkinCheckBoxRecreation->OnClick = [this](QObject*) {
        if (!FRemplissage && FCours != 0)
            FixerAvecInterClasseCours(FCours, SkinCheckBoxRecreation->Checked());
    };
    SkinGroupBoxModifCours->resize(200, 40 + 2 * HauteurLigneVar + 8);

    SkinGroupBoxJEG = new TQxSkinGroupBox(this);
    SkinGroupBoxJEG->SetCaption(TVar("JEG"));
    const int32_t derniereHeure = std::max(infos.DernierePlaceJour, 0);
    const auto libelleJEG = [this](const char* cle, int32_t x, int32_t y, int32_t l) {
        auto* libelle = new TQxLabel(SkinGroupBoxJEG);
        libelle->SetTransparent(true);
        libelle->SetCaption(TVar(cle));
        libelle->setGeometry(x, y + 2, l, 18);
    };
    for (size_t c = 0; c < 2; ++c) {
        // The second column starts at 8 + 300 = 308. Preparer finds that column's controls by x >=
        // 308, so the two places must change together.
        const int32_t x = 8 + int32_t(c) * 300;
        LabelNomJEG[c] = new TQxLabel(SkinGroupBoxJEG);
        LabelNomJEG[c]->SetTransparent(true);
        LabelNomJEG[c]->setGeometry(x, 20, 290, 18);
        SkinComboBoxHeuresEcourteesMatin[c] = new TQxbsSkinComboBox(SkinGroupBoxJEG);
        SkinComboBoxJoursEcourtesGarantisMatin[c] = new TQxbsSkinComboBox(SkinGroupBoxJEG);
        SkinComboBoxHeuresEcourteesApresMidi[c] = new TQxbsSkinComboBox(SkinGroupBoxJEG);
        SkinComboBoxJoursEcourtesGarantisApresMidi[c] = new TQxbsSkinComboBox(SkinGroupBoxJEG);
        // The cut of j steps: the time of place j for the mornings, of place P - j for the afternoons.
        for (int32_t j = 0; j <= derniereHeure; ++j) {
            // An item's index is the number of steps cut, and that index is what Ecrire stores.
            // With 10 places, item 2 shows the time of place 2 for the mornings and the time of
            // place 8 for the afternoons.
            SkinComboBoxHeuresEcourteesMatin[c]->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, j)));
            SkinComboBoxHeuresEcourteesApresMidi[c]->addItem(
                QString::fromStdString(TexteHoraire(GenreHoraireDebut, placesParJour - j)));
        }
        RemplirNombres(SkinComboBoxJoursEcourtesGarantisMatin[c], 1, dernierJour);
        RemplirNombres(SkinComboBoxJoursEcourtesGarantisApresMidi[c], 1, dernierJour);
        for (auto [heure, jours, y, cle] :
             {std::tuple{SkinComboBoxHeuresEcourteesMatin[c], SkinComboBoxJoursEcourtesGarantisMatin[c], 40, "JEGHMatin"},
              std::tuple{SkinComboBoxHeuresEcourteesApresMidi[c], SkinComboBoxJoursEcourtesGarantisApresMidi[c],
                         40 + HauteurLigneVar, "JEGHApresMidi"}}) {
            libelleJEG(cle, x, y, 120);
            heure->setGeometry(x + 122, y, 60, 20);
            jours->setGeometry(x + 186, y, 40, 20);
            libelleJEG("JEGJNb", x + 230, y, 70);
            for (TQxbsSkinComboBox* combo : {heure, jours})
                connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { Ecrire(combo); });
        }
    }
    SkinGroupBoxJEG->resize(8 + 300 + 10, 40 + 2 * HauteurLigneVar + 8);

    SkinGroupBoxContraintesMat = new TQxSkinGroupBox(this);
    SkinGroupBoxContraintesMat->SetCaption(TVar("ContraintesMatieres"));
    SkinListeContraintesMat = new TQxSkinListe(SkinGroupBoxContraintesMat);
    {
        TVokStringList* lc = SkinListeContraintesMat->Liste();
        lc->SetFixedCols(0);
        // Two heading rows: the group titles, then the column titles. The data starts at grid row
        // 2, which is why the handlers subtract FixedRows.
        lc->SetFixedRows(2);
        lc->SetOptions(lc->Options() | goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
        SkinListeContraintesMat->SetScrollBars(TScrollStyle::ssVertical);
        SkinListeContraintesMat->LibelleSelection().SetVisible(false);
        SkinListeContraintesMat->LibelleExtraction().SetVisible(false);
        // A group's title runs over its columns: each draws its own part of it, shifted by the columns
        // before it in the group.
        struct TColonne {
            // The column's identity in the grid; TypeDeColonne and the handlers recognise a column
            // by this name and not by its position.
            const char* Nom;
            int32_t Largeur;
            // Key of the title shared by neighbouring columns, or null for a column that stands
            // outside any group.
            const char* Groupe;
            // Offset of the column in its group and full width of the group, in pixels, counting
            // one pixel of grid line per column. Three columns of 25 give offsets 0, 26 and 52 and
            // a width of 78; two of 30 give 0 and 31 and a width of 62. They must follow any
            // change of `Largeur`.
            int32_t Decalage, LargeurGroupe;
            const char* Titre;
        };
        static constexpr TColonne Colonnes[7] = {
            {"1", 60, nullptr, 0, 0, "MatiereA"}, {"2", 60, nullptr, 0, 0, "MatiereB"},
            {"3", 25, "Incomp", 0, 78, "DemiJ"},  {"4", 25, "Incomp", 26, 78, "J"},
            {"5", 25, "Incomp", 52, 78, "DeuxJ"}, {"7", 30, "MaxH", 0, 62, "DemiJ"},
            {"8", 30, "MaxH", 31, 62, "J"}};
        int32_t largeur = 0;
        for (const TColonne& c : Colonnes) {
            auto titre = [c](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                // Row 0 holds the group title and row 1 the column's own. A subject column has no
                // group, so its upper heading stays blank.
                const char* cle = ligne == 0 ? c.Groupe : c.Titre;
                if (p == nullptr || cle == nullptr)
                    return;
                QRect zone = r;
                // The text is laid out over the whole group but clipped to this cell. For column
                // "5" the zone begins 52 pixels left of the cell and is 78 wide, so the cell shows
                // the last third of the title.
                if (ligne == 0)
                    zone = QRect(r.left() - c.Decalage, r.top(), c.LargeurGroupe, r.height());
                p->save();
                p->setClipRect(r);
                DessinerTexteCellule(*p, zone, 3, 2, TVar(cle), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                p->restore();
            };
            const std::string nom = c.Nom;
            auto cellule = [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                // Back from a grid row to an index in FPaires: rows 0 and 1 give a negative index
                // and are refused, row 2 is the first pair.
                const int32_t i = ligne - liste->FixedRows();
                if (p == nullptr || i < 0 || size_t(i) >= FPaires.size())
                    return;
                const std::string texte = TexteContrainte(i, nom);
                // TexteContrainte answers "X" for an incompatibility that is set. It is a mark to
                // be drawn as a tick and is not shown as a letter.
                if (texte == "X") {
                    const QImage coche = ImageRessource("CocheCroixRouge");
                    if (!coche.isNull()) {
                        p->drawImage(r.center() - coche.rect().center(), coche);
                    } else {
                        // Without its picture the tick is a red cross of the same size.
                        const QRect k(r.center() - QPoint(4, 4), QSize(9, 9));
                        p->save();
                        p->setPen(QPen(QColor(0xE0, 0, 0), 2));
                        p->drawLine(k.topLeft(), k.bottomRight());
                        p->drawLine(k.topRight(), k.bottomLeft());
                        p->restore();
                    }
                } else {
                    DessinerTexteCellule(*p, r, 3, 2, QString::fromStdString(texte),
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
                }
            };
            SkinListeContraintesMat->AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, "");
            // One pixel more per column for its grid line. The seven columns add up to 255 + 7 =
            // 262, from which the widths of the list and its box follow.
            largeur += c.Largeur + 1;
        }
        SkinListeContraintesMat->OnClick = [this](QObject*) { ListeContraintesClic(); };
        // A subject's cell tells the subject's code and label.
        SkinListeContraintesMat->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom,
                                                         int32_t&) {
            // `nom` is an output as well: the handler turns the column's position into its name,
            // then decides on that name.
            nom = SkinListeContraintesMat->Liste()->NomColonneVisible(int32_t(colonne));
            const int32_t i = int32_t(ligne) - 1;
            if ((nom != "1" && nom != "2") || i < 0 || size_t(i) >= FPaires.size())
                return std::string();
            // A pair holds its first subject in the upper 32 bits and its second in the lower
            // ones; the conversion to uint32_t keeps only the lower half.
            const uint32_t matiere = uint32_t(nom == "1" ? FPaires[size_t(i)] >> 32 : FPaires[size_t(i)]);
            return CodeMatiere(matiere) + " - " + LibelleMatiere(matiere);
        };
        SkinListeContraintesMat->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) {
            return nom == "1" || nom == "2";
        };
        SkinListeContraintesMat->setGeometry(6, 20, largeur + 24, 40 + 4 * HauteurLigneVar);
        SkinGroupBoxContraintesMat->resize(largeur + 24 + 16, 20 + 40 + 4 * HauteurLigneVar + 8);
    }

    SkinGroupBoxPoidsPeda = new TQxSkinGroupBox(this);
    SkinGroupBoxPoidsPeda->SetCaption(TVar("PoidsPedagogiques"));
    SkinListePoids = new TQxSkinListe(SkinGroupBoxPoidsPeda);
    {
        TVokStringList* lp = SkinListePoids->Liste();
        lp->SetFixedCols(0);
        lp->SetFixedRows(1);
        lp->SetOptions(lp->Options() | goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
        SkinListePoids->SetScrollBars(TScrollStyle::ssVertical);
        SkinListePoids->LibelleSelection().SetVisible(false);
        SkinListePoids->LibelleExtraction().SetVisible(false);
        static constexpr std::pair<const char*, int32_t> ColonnesPoids[3] = {
            {"ColMatierePoids", 70}, {"ColPoidsPoids", 40}, {"ColCoursPoids", 40}};
        static constexpr const char* TitresPoids[3] = {"Matiere", "PoidsPedagogiques", "NombreCours"};
        for (size_t c = 0; c < 3; ++c) {
            auto titre = [c](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = liste->Canvas())
                    DessinerTexteCellule(*p, r, 3, 2, TVar(TitresPoids[c]),
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            };
            auto cellule = [this, c](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                const int32_t i = ligne - liste->FixedRows();
                // The row test protects the painting against a grid that still has more rows than
                // FLignesPoids.
                if (p != nullptr && i >= 0 && size_t(i) < FLignesPoids.size())
                    DessinerTexteCellule(*p, r, 3, 2, QString::fromStdString(TexteListePoids(i, int32_t(c))),
                                         (c == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            };
            SkinListePoids->AjouterColonne(ColonnesPoids[c].first, ColonnesPoids[c].second, titre, nullptr, cellule,
                                           nullptr, "");
        }
        // A weight is changed through a chooser that this handler opens, so the grid itself stores
        // nothing.
        SkinListePoids->SurModification = [this](QObject*) { ListePoidsSurModification(); };
        SkinListePoids->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
            nom = SkinListePoids->Liste()->NomColonneVisible(int32_t(colonne));
            const int32_t i = int32_t(ligne) - 1;
            if (nom != "ColMatierePoids" || i < 0 || size_t(i) >= FLignesPoids.size())
                return std::string();
            const uint32_t matiere = FLignesPoids[size_t(i)].Matiere;
            return CodeMatiere(matiere) + " - " + LibelleMatiere(matiere);
        };
        SkinListePoids->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) {
            return nom == "ColMatierePoids";
        };
        SkinListePoids->setGeometry(6, 20, 70 + 40 + 40 + 24, 40 + 3 * HauteurLigneVar);
    }
    // Entry 0 is the highest limit offered for a half-day. A negative entry counts as 0 and leaves
    // only "-" in the combos.
    const int32_t maximumPoids = std::max<int32_t>(0, infos.PoidsPedagogiques[0]);
    int32_t yPoids = 20 + 40 + 3 * HauteurLigneVar + 6;
    // The tuple carries the addresses of the members, because the combos are created inside the
    // loop. The day's limit goes up to twice that of a half-day: a maximum of 6 offers 1 to 12.
    for (auto [combo, cle, dernier] :
         {std::tuple{&SkinComboBoxPPmatin, "Matin", maximumPoids}, std::tuple{&SkinComboBoxPPsoir, "Soir", maximumPoids},
          std::tuple{&SkinComboBoxPPjour, "Journee", 2 * maximumPoids}}) {
        auto* libelle = new TQxLabel(SkinGroupBoxPoidsPeda);
        libelle->SetTransparent(true);
        libelle->SetCaption(TVar(cle));
        libelle->setGeometry(8, yPoids + 2, 90, 18);
        *combo = new TQxbsSkinComboBox(SkinGroupBoxPoidsPeda);
        RemplirNombres(*combo, 1, dernier);
        (*combo)->setGeometry(100, yPoids, 60, 20);
        // The handler needs the widget and not the address of the member, so the pointer is read
        // out once the combo exists.
        TQxbsSkinComboBox* c = *combo;
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { EcrireLimitePoids(c); });
        yPoids += HauteurLigneVar;
    }
    SkinGroupBoxPoidsPeda->resize(6 + 70 + 40 + 40 + 24 + 10, yPoids + 6);

    SkinGroupBoxCours = new TQxSkinGroupBox(this);
    SkinGroupBoxCours->SetCaption(TVar("ListeCours"));
    SkinListeCours = new TQxSkinListe(SkinGroupBoxCours);
    TVokStringList* l = SkinListeCours->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetOptions(l->Options() | goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    // Several rows may be selected at once; SkinButtonSupprimerCoursClick deletes all the courses
    // selected in one go.
    l->SetVokOptions(TVokOptions(AvecMultiSelec));
    SkinListeCours->SetScrollBars(TScrollStyle::ssVertical);
    SkinListeCours->LibelleSelection().SetVisible(false);
    SkinListeCours->LibelleExtraction().SetVisible(false);
    static constexpr std::pair<const char*, int32_t> Colonnes[6] = {
        {"ColDureeCours", 40},  {"ColFrequenceCours", 40}, {"ColMatiereCours", 70},
        {"ColProfCours", 70},   {"ColClasseCours", 70},    {"ColSalleCours", 70}};
    static constexpr const char* Titres[6] = {"Duree", "Frequence", "Matiere", "Professeurs", "ClassesEtParties",
                                              "Salles"};
    for (size_t c = 0; c < 6; ++c) {
        auto titre = [c](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = liste->Canvas())
                DessinerTexteCellule(*p, r, 3, 2, TVar(Titres[c]), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        };
        auto cellule = [this, c](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const int32_t i = ligne - liste->FixedRows();
            if (p == nullptr || i < 0 || size_t(i) >= FLignesCours.size())
                return;
            const TLigneCours& l = FLignesCours[size_t(i)];
            // The brush and font changed below belong to the painter shared by the cells; without
            // the save and restore they would carry over to the next ones.
            p->save();
            // The cell's background is the brush's; the selection's stays over the rows selected.
            if ((etat & gdSelected) == 0 && CelluleAlterneeListeCours(i, int32_t(c)))
                p->setBrush(liste->palette().color(QPalette::AlternateBase));
            // The underline marks a frequency that TexteFrequenceCoursCourant reported as fixed
            // when the rows were filled.
            if (c == 1 && l.FrequenceFixee) {
                QFont police = p->font();
                police.setUnderline(true);
                p->setFont(police);
            }
            DessinerTexteCellule(*p, r, 3, 2, QString::fromStdString(l.Textes[c]),
                                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            p->restore();
        };
        SkinListeCours->AjouterColonne(Colonnes[c].first, Colonnes[c].second, titre, nullptr, cellule, nullptr, "");
    }
    // Narrow columns cut their texts: a cell's hint gives it whole.
    SkinListeCours->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = SkinListeCours->Liste()->NomColonneVisible(int32_t(colonne));
        // The column is looked up by name to find its index in Textes, so the hint does not depend
        // on the column's position on screen. An unknown name gives an empty hint.
        const auto c = std::find_if(std::begin(Colonnes), std::end(Colonnes),
                                    [&nom](const auto& x) { return nom == x.first; });
        return c == std::end(Colonnes) ? std::string()
                                       : TexteListeCours(int32_t(ligne) - 1, int32_t(c - std::begin(Colonnes)));
    };
    SkinListeCours->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return true; };
    // The delete button follows the selection: with no row selected it is disabled.
    SkinListeCours->SurSelection = [this](QObject*) { ActualiserBoutonSupprimer(); };
    SkinListeCours->OnDblClick = [this](QObject*) {
        TVokStringList* liste = SkinListeCours->Liste();
        // The double-click handler receives no position, so the cell is found from the mouse
        // pointer, in the coordinates of the grid's viewport.
        const QPoint souris = liste->viewport()->mapFromGlobal(QCursor::pos());
        int32_t colonne = -1, ligne = -1;
        liste->CelluleSouris(souris.x(), souris.y(), colonne, ligne);
        if (colonne >= 0 && ligne >= liste->FixedRows()) {
            // CelluleSouris counts columns from 0 and NomColonneVisible from 1, hence the + 1.
            const std::string nom = liste->NomColonneVisible(colonne + 1);
            // Only the duration and the frequency can be edited from the list. Another column is
            // passed as -1, which EditerCelluleCours ignores.
            EditerCelluleCours(ligne - liste->FixedRows(),
                               nom == "ColDureeCours" ? 0 : nom == "ColFrequenceCours" ? 1 : -1);
        }
    };
    SkinButtonSupprimerCours = new TQxbsSkinButton(SkinGroupBoxCours);
    SkinButtonSupprimerCours->SetCaption(TVar("SupprimerSelection"));
    SkinButtonSupprimerCours->OnClick = [this](QObject*) { SkinButtonSupprimerCoursClick(); };
    SkinButtonListeCours = new TQxbsSkinButton(this);
    SkinButtonListeCours->SetCaption(TVar("BoutonListeCours"));
    SkinButtonListeCours->resize(180, 24);
    SkinButtonListeCours->OnClick = [this](QObject*) { SkinButtonListeCoursClick(); };
    SkinButtonListeCours->hide();
    // Called last because it lays out both the list and the delete button, which have to exist by
    // then.
    ReprendreListeCours();
}

// The boxes come back first: the editor's box may still sit in the wizard's panel.
TFormCoherenceVariable::~TFormCoherenceVariable() { ReprendreBoites(); }

// Copies the half-day, free-day and shortened-day values of a teacher or class, under a guard on
// the table. With resource 0, another kind, a missing table or an unreadable record, it returns a
// default TValeurs. A class has no guaranteed free days, so those two values are 0 for it.
TFormCoherenceVariable::TValeurs TFormCoherenceVariable::Lire(uint8_t genre, uint32_t ressource)
{
    TValeurs v;
    if (ressource == 0)
        return v;
    if (genre == GenreVarProfesseur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (p == nullptr)
            return v;
        XiPositionGuard garde(p);
        if (XiLireArticle(p, ressource))
            v = {p->MaxMatinsTravailles,   p->MaxApresMidisTravailles,  p->JoursLibresGarantis,
                 p->DemiJoursLibresGarantis, p->TravailEnDemiJournee != 0, p->NombreMatinsEcourtes,
                 p->HeureMatinsEcourtes,   p->NombreApresMidisEcourtes, p->HeureApresMidisEcourtes};
    } else if (genre == GenreVarClasse) {
        auto* c = cadre::Article<TClasse>(TableClasse);
        if (c == nullptr)
            return v;
        XiPositionGuard garde(c);
        if (XiLireArticle(c, ressource))
            v = {c->MaxMatinsTravailles,          c->MaxApresMidisTravailles, 0, 0, c->TravailEnDemiJournee != 0,
                 c->NombreJoursEcourtesMatin,     c->PasJoursEcourtesMatin,   c->NombreJoursEcourtesApresMidi,
                 c->PasJoursEcourtesApresMidi};
    }
    return v;
}

// Tells which resource of the failure a half-day column shows. Without the swap, column 1 shows
// entry 0 and column 2 entry 1; with it, column 1 shows entry 1 and column 2 entry 0. Remplir and
// Ecrire both ask here, so a value is written back to the resource it was read from.
std::pair<uint8_t, uint32_t> TFormCoherenceVariable::RessourceDeColonne(int32_t colonne) const
{
    const size_t i = size_t((colonne == 1) == !FEchangeDJT ? 0 : 1);
    return {FGenres[i], FRessources[i]};
}

// Same rule for the shortened days, with a swap flag of its own: a class may have half-day limits
// without having shortened days, so the two boxes can differ for the same failure.
std::pair<uint8_t, uint32_t> TFormCoherenceVariable::RessourceDeColonneJEG(int32_t colonne) const
{
    const size_t i = size_t((colonne == 1) == !FEchangeJEG ? 0 : 1);
    return {FGenres[i], FRessources[i]};
}

// Sets the form up for one failure; the order matters. PreparerIndisponibilites collects
// FCoursProbleme, which RemplirListeCours reads. The kinds and resources must be set before the
// weights and the column choices, and Remplir comes last because it uses those choices.
void TFormCoherenceVariable::Preparer(uint8_t genreIndisponibilite, uint8_t genreEchec,
                                      const TypeDomaineHebdomadaire& semaines, const std::vector<uint32_t>& cours,
                                      const std::vector<uint32_t>& partenaires, uint8_t genre2, uint32_t ressource2,
                                      uint8_t genre1, uint32_t ressource1)
{
    // A single second resource takes precedence over the list of partners, which is used only when
    // `ressource2` is 0.
    PreparerIndisponibilites(genreIndisponibilite, genreEchec, ressource1, semaines, cours, genre2,
                             ressource2 != 0 ? std::vector<uint32_t>{ressource2} : partenaires);
    FGenres = {genre1, genre2};
    // A course or any resource that is neither a teacher nor a class leaves 0 here. Lire,
    // LireMaxima and SurRessource treat 0 as no resource.
    FRessources = {genre1 == GenreVarProfesseur || genre1 == GenreVarClasse ? ressource1 : 0u,
                   genre2 == GenreVarProfesseur || genre2 == GenreVarClasse ? ressource2 : 0u};
    // 0 when the failure does not start from a course; the course box is then emptied and
    // PlacerCours leaves it out.
    PreparerCours(genre1 == GenreVarCours ? ressource1 : 0);
    RemplirListeCours();
    // The class whose weights and subject constraints are edited, the first one if both resources
    // are classes. With 0 the weights list stays empty and the constraints cannot be changed.
    FClassePoids = FGenres[0] == GenreVarClasse ? FRessources[0] : FGenres[1] == GenreVarClasse ? FRessources[1] : 0;
    RemplirPoids();
    // With two resources both columns show only when a class among them has a limit of its own; otherwise
    // the single column shows the other one in place of a class.
    bool classeLimitee = false;
    for (size_t i = 0; i < 2; ++i) {
        const TValeurs v = Lire(FGenres[i], FRessources[i]);
        classeLimitee = classeLimitee || (FRessources[i] != 0 && FGenres[i] == GenreVarClasse &&
                                          (v.Matins < SansLimiteDJT || v.ApresMidis < SansLimiteDJT));
    }
    const bool deux = FRessources[0] != 0 && FRessources[1] != 0;
    // Decided here and not again after an edit, so the columns do not come and go while the user
    // works in the box.
    FDeuxColonnes = deux && classeLimitee;
    // For a class then a teacher, when the class has no limit of its own (both at 8), the single
    // column is swapped and shows the teacher. If the class is limited to 4 mornings, both columns
    // show and nothing is swapped. The last condition covers a failure whose only teacher or class
    // is the second resource.
    FEchangeDJT = (deux && !classeLimitee && FGenres[0] == GenreVarClasse) || (FRessources[0] == 0 && FRessources[1] != 0);
    const bool deuxColonnes = FDeuxColonnes;
    // One column makes the box 178 wide and two make it 346. The height set by the constructor is
    // kept.
    SkinGroupBoxDJT->resize(8 + (deuxColonnes ? 2 : 1) * (LargeurColonneVar + 8) + 2, SkinGroupBoxDJT->height());
    for (QWidget* w : {static_cast<QWidget*>(SkinComboBoxDJTm[1]), static_cast<QWidget*>(SkinComboBoxDJTs[1]),
                       static_cast<QWidget*>(SkinCheckBoxUneDJParJour[1]), static_cast<QWidget*>(LabelNomDJT[1])})
        w->setVisible(deuxColonnes);
    // Shortened days likewise: both columns when a class among them has some (days and cut), else the
    // single column shows the other resource in place of a class.
    bool classeEcourtee = false;
    for (size_t i = 0; i < 2; ++i) {
        const TValeurs v = Lire(FGenres[i], FRessources[i]);
        classeEcourtee = classeEcourtee || (FRessources[i] != 0 && FGenres[i] == GenreVarClasse &&
                                            ((v.JoursMatin != 0 && v.PasMatin != 0) ||
                                             (v.JoursApresMidi != 0 && v.PasApresMidi != 0)));
    }
    FDeuxColonnesJEG = deux && classeEcourtee;
    // Same swap as for the half-days, but decided on the shortened days. A class counts as having
    // some when both the number of days and the cut are non-zero for the mornings or for the
    // afternoons.
    FEchangeJEG = (deux && !classeEcourtee && FGenres[0] == GenreVarClasse) || (FRessources[0] == 0 && FRessources[1] != 0);
    SkinGroupBoxJEG->resize(8 + (FDeuxColonnesJEG ? 2 : 1) * 300 + 10, SkinGroupBoxJEG->height());
    // The second column's controls all stand from x = 308 on.
    for (QWidget* w : SkinGroupBoxJEG->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->x() >= 308)
            w->setVisible(FDeuxColonnesJEG);
    // The free ranges are a teacher's.
    FGenrePLG = GenreVarProfesseur;
    // The first teacher of the two, or 0 when there is none; SurRessource then drops any change
    // made in the box.
    FRessourcePLG = FGenres[0] == GenreVarProfesseur ? FRessources[0] : FGenres[1] == GenreVarProfesseur ? FRessources[1] : 0;
    Remplir();
}

// Same reading as Lire, for the day, morning and afternoon maxima, counted in places. The default
// TMaxima is returned when there is nothing to read.
TFormCoherenceVariable::TMaxima TFormCoherenceVariable::LireMaxima(uint8_t genre, uint32_t ressource)
{
    TMaxima m;
    if (ressource == 0)
        return m;
    if (genre == GenreVarProfesseur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (p == nullptr)
            return m;
        XiPositionGuard garde(p);
        if (XiLireArticle(p, ressource))
            m = {p->MaxHeuresParJour, p->MaxHeuresMatin, p->MaxHeuresApresMidi};
    } else if (genre == GenreVarClasse) {
        auto* c = cadre::Article<TClasse>(TableClasse);
        if (c == nullptr)
            return m;
        XiPositionGuard garde(c);
        if (XiLireArticle(c, ressource))
            m = {c->MaxHeuresParJour, c->MaxHeuresMatin, c->MaxHeuresApresMidi};
    }
    return m;
}

// Fills the maxima box straight from FGenres and FRessources: unlike the half-day and
// shortened-day boxes it has no swap, and it shows a second column as soon as there are two
// resources.
void TFormCoherenceVariable::RemplirMaximaHoraires()
{
    // Keeps the earlier state of the flag and puts it back at the end, so that filling inside
    // another filling does not let the outer one's signals through.
    const bool avant = std::exchange(FRemplissage, true);
    const int32_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 1);
    const bool deux = FRessources[0] != 0 && FRessources[1] != 0;
    for (size_t c = 0; c < 2; ++c) {
        const bool montree = c == 0 || deux;
        for (QWidget* w : {static_cast<QWidget*>(SkinComboBoxMaxHj[c]), static_cast<QWidget*>(SkinComboBoxMaxHm[c]),
                           static_cast<QWidget*>(SkinComboBoxMaxHs[c]), static_cast<QWidget*>(LabelTotalSemaine[c]),
                           static_cast<QWidget*>(LabelNomMaxH[c])})
            w->setVisible(montree);
        const TMaxima m = LireMaxima(FGenres[c], FRessources[c]);
        const auto montrer = [](TQxbsSkinComboBox* combo, uint32_t valeur) {
            // Capped at the last item, so a stored maximum longer than what the combo offers
            // selects the longest duration.
            combo->setCurrentIndex(std::min<int32_t>(int32_t(valeur), combo->count() - 1));
        };
        montrer(SkinComboBoxMaxHj[c], m.Jour);
        // The half-days offer up to the day's maximum, or the whole day but one place without one.
        const int32_t plafond = m.Jour != 0 ? int32_t(m.Jour) : placesParJour - 1;
        // Filling resets the selection, so the morning and afternoon values are set only after it.
        // With a day maximum of 6, a stored morning of 7 shows as 6.
        for (TQxbsSkinComboBox* combo : {SkinComboBoxMaxHm[c], SkinComboBoxMaxHs[c]})
            RemplirDurees(combo, plafond);
        montrer(SkinComboBoxMaxHm[c], m.Matin);
        montrer(SkinComboBoxMaxHs[c], m.ApresMidi);
        // Worked out from the stored values and not from the combos, so a maximum capped on screen
        // still counts in full.
        LabelTotalSemaine[c]->SetCaption(TexteDureeCoherence(TotalSemaineCoherence(m.Jour, m.Matin, m.ApresMidi)));
        LabelNomMaxH[c]->SetCaption(deux ? QString::fromStdString(NomVariable(FGenres[c], FRessources[c])) : QString());
    }
    SkinGroupBoxMaxHRess->resize(100 + (deux ? 2 : 1) * 90 + 10, SkinGroupBoxMaxHRess->height());
    FRemplissage = avant;
}

// Loads the course box. FCours stays 0 when there is no course or when the record, or its
// father's, cannot be read; that 0 is what ChangerDureeCours and PlacerCours test.
void TFormCoherenceVariable::PreparerCours(uint32_t cours)
{
    const bool avant = std::exchange(FRemplissage, true);
    FCours = 0;
    SkinComboBoxDureeCours->clear();
    TCours* c = TableCoursCourante();
    if (cours != 0 && c != nullptr) {
        XiPositionGuard garde(c);
        if (XiLireArticle(c, cours)) {
            // A son's duration is its father's, which may grow here but not shrink.
            const bool fils = c->Parente == 2 && c->CoursPere != 0 && c->CoursPere != cours;
            const uint32_t retenu = fils ? c->CoursPere : cours;
            // For a son this moves the table on to the father, so the duration and the break tick
            // read below through `c` are the father's.
            if (!fils || XiLireArticle(c, retenu)) {
                FCours = retenu;
                LabelDureeCours->SetCaption(TVar(fils ? "DureePere" : "Duree"));
                LabelDureeCours->setToolTip(fils ? TVar("DureeCoursPereNonDiminuable") : QString());
                SkinComboBoxDureeCours->setToolTip(LabelDureeCours->toolTip());
                const uint32_t plus = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
                // The shortest duration offered: a father's present duration, or 1 for a course
                // that is not a son. A duration of 0 counts as 1.
                const uint32_t moins = fils ? std::max<uint32_t>(c->Duree, 1) : 1;
                // The upper bound is never below the lower one, so the combo has at least one item
                // even for a father longer than a day.
                for (uint32_t d = moins; d <= std::max(plus, moins); ++d)
                    SkinComboBoxDureeCours->addItem(TexteDureeCoherence(d));
                // The combo's first item is not always one place, so its offset is kept on the
                // combo for ChangerDureeCours to turn an index back into a duration.
                SkinComboBoxDureeCours->setProperty("vokDureeMin", moins);
                // For a father of 4 places the items start at 4 and index 0 is selected. For a
                // plain course of 3 places they start at 1 and index 2 is selected.
                SkinComboBoxDureeCours->setCurrentIndex(int32_t(c->Duree >= moins ? c->Duree - moins : 0));
                SkinCheckBoxRecreation->SetChecked(c->AvecInterClasse != 0);
            }
        }
    }
    FRemplissage = avant;
}

// Passes the chosen duration to the hook, then reads the course again, since the hook may be empty
// or may refuse the change.
void TFormCoherenceVariable::ChangerDureeCours()
{
    if (FRemplissage || FCours == 0)
        return;
    const uint32_t moins = SkinComboBoxDureeCours->property("vokDureeMin").toUInt();
    // Undoes the offset: with a minimum of 4, index 2 means 6 places.
    const uint32_t duree = moins + uint32_t(std::max(SkinComboBoxDureeCours->currentIndex(), 0));
    if (const auto& changer = CrochetsDesVariablesCoherence().ChangerDureeCours)
        changer(FCours, duree);
    // The combo shows the duration the course then has.
    const bool avant = std::exchange(FRemplissage, true);
    // Setting the index emits currentIndexChanged, which would come back into this method; the
    // flag raised just before stops it. If the course can no longer be read, the combo keeps its
    // index.
    if (TCours c{}; LireCours(FCours, c))
        SkinComboBoxDureeCours->setCurrentIndex(int32_t(c.Duree >= moins ? c.Duree - moins : 0));
    FRemplissage = avant;
}

// Reads the records again and sets the controls of the limits boxes. It runs at the end of
// Preparer and after a change, so the screen shows what is stored and not what was asked for.
void TFormCoherenceVariable::Remplir()
{
    // Called before the flag is raised here, as it raises and restores the flag itself.
    RemplirMaximaHoraires();
    FRemplissage = true;
    const bool deuxColonnes = FDeuxColonnes;
    for (int32_t c = 1; c <= 2; ++c) {
        const auto [genre, ressource] = RessourceDeColonne(c);
        const TValeurs v = Lire(genre, ressource);
        const size_t i = size_t(c - 1);
        SkinComboBoxDJTm[i]->setCurrentIndex(IndiceDJT(v.Matins, SkinComboBoxDJTm[i]));
        SkinComboBoxDJTs[i]->setCurrentIndex(IndiceDJT(v.ApresMidis, SkinComboBoxDJTs[i]));
        SkinCheckBoxUneDJParJour[i]->SetChecked(v.UneDemiJournee);
        // A name is needed only to tell two columns apart; with a single column the caption is
        // left empty.
        LabelNomDJT[i]->SetCaption(deuxColonnes ? QString::fromStdString(NomVariable(genre, ressource)) : QString());
    }
    for (int32_t c = 1; c <= 2; ++c) {
        const auto [genre, ressource] = RessourceDeColonneJEG(c);
        const TValeurs v = Lire(genre, ressource);
        const size_t i = size_t(c - 1);
        const auto montrer = [](TQxbsSkinComboBox* combo, uint32_t valeur) {
            combo->setCurrentIndex(std::min<int32_t>(int32_t(valeur), combo->count() - 1));
        };
        montrer(SkinComboBoxJoursEcourtesGarantisMatin[i], v.JoursMatin);
        montrer(SkinComboBoxHeuresEcourteesMatin[i], v.PasMatin);
        montrer(SkinComboBoxJoursEcourtesGarantisApresMidi[i], v.JoursApresMidi);
        montrer(SkinComboBoxHeuresEcourteesApresMidi[i], v.PasApresMidi);
        // Unlike the half-day box, a single column also carries its name here, provided it has a
        // resource.
        LabelNomJEG[i]->SetCaption(FDeuxColonnesJEG || ressource != 0
                                       ? QString::fromStdString(NomVariable(genre, ressource))
                                       : QString());
    }
    const TValeurs plg = Lire(FGenrePLG, FRessourcePLG);
    // Index and number match because the combo was filled from 1; a stored number above those
    // offered selects the last item.
    SkinComboBoxPLGj->setCurrentIndex(std::min<int32_t>(int32_t(plg.JoursLibres), SkinComboBoxPLGj->count() - 1));
    SkinComboBoxPLGdj->setCurrentIndex(std::min<int32_t>(int32_t(plg.DemiJoursLibres), SkinComboBoxPLGdj->count() - 1));
    LabelNomPLG->SetCaption(QString::fromStdString(NomVariable(FGenrePLG, FRessourcePLG)));
    FRemplissage = false;
}

// Single entry for changes made in the half-day, maxima, shortened-day and free-range boxes. It
// finds the control by its address, writes the matching value through the setter for a teacher or
// for a class, then shows everything again.
void TFormCoherenceVariable::Ecrire(QObject* controle)
{
    // Without this test, Remplir setting a combo's index would come back here and write during the
    // display.
    if (FRemplissage)
        return;
    // A setter that refuses (a base that cannot be changed) leaves the value: the box shows it again.
    for (int32_t c = 1; c <= 2; ++c) {
        const size_t i = size_t(c - 1);
        const auto [genre, ressource] = RessourceDeColonne(c);
        const bool prof = genre == GenreVarProfesseur;
        if (controle == SkinComboBoxDJTm[i]) {
            // Read before SurRessource makes the record current, and converted from index to
            // limit: index 0 stores 8, index 4 stores 3.
            const uint32_t v = ValeurDJT(SkinComboBoxDJTm[i]->currentIndex());
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxMatinsTravaillesProfesseurCourant(v) : ModifierMaxMatinsTravaillesClasseCourante(v);
            });
        } else if (controle == SkinComboBoxDJTs[i]) {
            const uint32_t v = ValeurDJT(SkinComboBoxDJTs[i]->currentIndex());
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxApresMidisTravaillesProfesseurCourant(v)
                     : ModifierMaxApresMidisTravaillesClasseCourante(v);
            });
        } else if (controle == SkinCheckBoxUneDJParJour[i]) {
            const bool v = SkinCheckBoxUneDJParJour[i]->Checked();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierTravailEnDemiJourneeProfesseurCourant(v) : ModifierTravailEnDemiJourneeClasseCourante(v);
            });
        }
    }
    for (size_t c = 0; c < 2; ++c) {
        // The maxima columns take the resources in their own order, without the swap, just as
        // RemplirMaximaHoraires shows them.
        const uint8_t genre = FGenres[c];
        const uint32_t ressource = FRessources[c];
        const bool prof = genre == GenreVarProfesseur;
        if (controle == SkinComboBoxMaxHj[c]) {
            // The index is the number of places, 0 for no maximum. An index of -1 is stored as 0.
            const uint32_t pas = uint32_t(std::max(SkinComboBoxMaxHj[c]->currentIndex(), 0));
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxHeuresParJourProfesseurCourant(pas) : ModifierMaxHeuresParJourClasseCourante(pas);
            });
        } else if (controle == SkinComboBoxMaxHm[c]) {
            const uint32_t pas = uint32_t(std::max(SkinComboBoxMaxHm[c]->currentIndex(), 0));
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxHeuresMatinProfesseurCourant(pas) : ModifierMaxHeuresMatinClasseCourante(pas);
            });
        } else if (controle == SkinComboBoxMaxHs[c]) {
            const uint32_t pas = uint32_t(std::max(SkinComboBoxMaxHs[c]->currentIndex(), 0));
            SurRessource(genre, ressource, [&] {
                prof ? ModifierMaxHeuresApresMidiProfesseurCourant(pas) : ModifierMaxHeuresApresMidiClasseCourante(pas);
            });
        }
    }
    for (int32_t c = 1; c <= 2; ++c) {
        const size_t i = size_t(c - 1);
        const auto [genre, ressource] = RessourceDeColonneJEG(c);
        const bool prof = genre == GenreVarProfesseur;
        // Called only inside a branch that has matched a combo: `controle` can also be a check
        // box, for which this cast would be wrong.
        const auto valeur = [controle] { return uint32_t(std::max(static_cast<QComboBox*>(controle)->currentIndex(), 0)); };
        if (controle == SkinComboBoxJoursEcourtesGarantisMatin[i]) {
            const uint32_t v = valeur();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierNombreMatinsEcourtesProfesseurCourant(v) : ModifierNombreJoursEcourtesMatinClasseCourante(v);
            });
        } else if (controle == SkinComboBoxHeuresEcourteesMatin[i]) {
            const uint32_t v = valeur();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierHeureMatinsEcourtesProfesseurCourant(v) : ModifierPasJoursEcourtesMatinClasseCourante(v);
            });
        } else if (controle == SkinComboBoxJoursEcourtesGarantisApresMidi[i]) {
            const uint32_t v = valeur();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierNombreApresMidisEcourtesProfesseurCourant(v)
                     : ModifierNombreJoursEcourtesApresMidiClasseCourante(v);
            });
        } else if (controle == SkinComboBoxHeuresEcourteesApresMidi[i]) {
            const uint32_t v = valeur();
            SurRessource(genre, ressource, [&] {
                prof ? ModifierHeureApresMidisEcourtesProfesseurCourant(v)
                     : ModifierPasJoursEcourtesApresMidiClasseCourante(v);
            });
        }
    }
    // These setters exist for teachers only, which is safe to assume because FRessourcePLG is 0
    // unless one of the resources is a teacher.
    if (controle == SkinComboBoxPLGj) {
        const uint32_t v = uint32_t(std::max(SkinComboBoxPLGj->currentIndex(), 0));
        SurRessource(FGenrePLG, FRessourcePLG, [&] { ModifierJoursLibresGarantisProfesseurCourant(v); });
    } else if (controle == SkinComboBoxPLGdj) {
        const uint32_t v = uint32_t(std::max(SkinComboBoxPLGdj->currentIndex(), 0));
        SurRessource(FGenrePLG, FRessourcePLG, [&] { ModifierDemiJoursLibresGarantisProfesseurCourant(v); });
    }
    // The whole display is refreshed and not just the box changed, because a new day maximum also
    // moves the ceiling of the half-day combos and the weekly total.
    Remplir();
}

// Moves a box into the host, to the right of the previous one with a gap of 4 pixels. After a box
// at x = 0 and 178 wide, right() is 177 and the next starts at 177 + 1 + 4 = 182.
void TFormCoherenceVariable::Placer(QWidget* boite, QWidget* hote, QWidget* precedente)
{
    boite->setParent(hote);
    const int32_t x = precedente != nullptr ? precedente->geometry().right() + 1 + 4 : 0;
    // The box is stretched to the height of the host but not made shorter than it already is.
    boite->setGeometry(x, 0, boite->width(), std::max(hote->height(), boite->height()));
    // Qt hides a widget when its parent changes, so it has to be shown again explicitly.
    boite->show();
}

// Like the other placing methods, returns the last box placed, so that the host can chain them by
// passing each result as the next `precedente`. A null `precedente` starts at the left edge.
QWidget* TFormCoherenceVariable::PlacerDemiJourneesTravaillees(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxDJT, hote, precedente);
    return SkinGroupBoxDJT;
}

QWidget* TFormCoherenceVariable::PlacerPlagesLibres(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxPLG, hote, precedente);
    return SkinGroupBoxPLG;
}

QWidget* TFormCoherenceVariable::PlacerPoids(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxPoidsPeda, hote, precedente);
    return SkinGroupBoxPoidsPeda;
}

QWidget* TFormCoherenceVariable::PlacerHorairesAmenages(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxJEG, hote, precedente);
    return SkinGroupBoxJEG;
}

QWidget* TFormCoherenceVariable::PlacerMaximaHoraires(QWidget* hote, QWidget* precedente)
{
    Placer(SkinGroupBoxMaxHRess, hote, precedente);
    return SkinGroupBoxMaxHRess;
}

// With no course to edit, returns `precedente` unchanged, so the caller's chain goes on without
// leaving a gap.
QWidget* TFormCoherenceVariable::PlacerCours(QWidget* hote, QWidget* precedente)
{
    if (FCours == 0)
        return precedente;
    Placer(SkinGroupBoxModifCours, hote, precedente);
    return SkinGroupBoxModifCours;
}

// Takes the boxes back from the host, which can then be emptied or destroyed without deleting
// them: Qt deletes a widget's children with it.
void TFormCoherenceVariable::ReprendreBoites()
{
    // Closing the separate window also ends the loan of the list and its delete button, which
    // return to their box when the window is destroyed.
    if (FFenetreListe)
        FFenetreListe->close();
    for (QWidget* boite : {static_cast<QWidget*>(SkinGroupBoxDJT), static_cast<QWidget*>(SkinGroupBoxPLG),
                           static_cast<QWidget*>(SkinGroupBoxMaxHRess), static_cast<QWidget*>(SkinGroupBoxModifCours),
                           static_cast<QWidget*>(SkinGroupBoxJEG), static_cast<QWidget*>(SkinGroupBoxPoidsPeda),
                           static_cast<QWidget*>(SkinGroupBoxContraintesMat),
                           static_cast<QWidget*>(SkinGroupBoxCours), static_cast<QWidget*>(SkinButtonListeCours)}) {
        boite->hide();
        boite->setParent(this);
    }
    if (FIndisponibilites) {
        // The editor's box belongs to the editor and not to this form, so it goes back there and
        // will be destroyed with it.
        FIndisponibilites->SkinGroupBoxIndispos->hide();
        FIndisponibilites->SkinGroupBoxIndispos->setParent(FIndisponibilites.get());
    }
}

// Replaces the unavailability editor and rebuilds FCoursProbleme, the list of courses that the
// course list and CoursDuProblemeSuivant work from.
void TFormCoherenceVariable::PreparerIndisponibilites(uint8_t genreIndisponibilite, uint8_t genreEchec, uint32_t echec,
                                                      const TypeDomaineHebdomadaire& semaines,
                                                      const std::vector<uint32_t>& cours, uint8_t genrePartenaire,
                                                      const std::vector<uint32_t>& partenaires)
{
    if (FIndisponibilites) {
        // The old editor's box may still stand in the host. It is taken back first so that it goes
        // with its editor instead of staying on screen.
        ReprendreBoites();
        FIndisponibilites.reset();
    }
    FCoursProbleme.clear();
    {
        XiPositionGuard garde(cadre::Handle(TableCours));
        for (uint32_t c : cours) {
            if (c == 0 || !ChercherCours(c))
                continue;
            // A son is replaced by its father and duplicates are dropped, while the order of first
            // appearance is kept. Sons 12 and 13 of father 10, followed by a plain course 20, give
            // 10 and 20.
            const uint32_t pere = cadre::Article<TCours>(TableCours)->CoursPere;
            const uint32_t retenu = pere != 0 ? pere : c;
            if (std::find(FCoursProbleme.begin(), FCoursProbleme.end(), retenu) == FCoursProbleme.end())
                FCoursProbleme.push_back(retenu);
        }
    }
    FGenreIndisponibilite = genreIndisponibilite;
    // Kind 0 means no editor. The test comes after the courses are collected, because the course
    // list needs them in any case.
    if (genreIndisponibilite == 0)
        return;
    // A single partner is passed by its number; an empty list or several partners go through the
    // constructor that takes the whole list.
    if (partenaires.size() == 1)
        FIndisponibilites = std::make_unique<TFormIndisponibilites>(genreEchec, *this, semaines, partenaires[0],
                                                                    genrePartenaire, echec);
    else
        FIndisponibilites = std::make_unique<TFormIndisponibilites>(genreEchec, *this, semaines, partenaires,
                                                                    genrePartenaire, echec);
}

// Returns `precedente` unchanged when the failure has no unavailability editor.
QWidget* TFormCoherenceVariable::PlacerIndisponibilites(QWidget* hote, QWidget* precedente)
{
    if (!FIndisponibilites)
        return precedente;
    Placer(FIndisponibilites->SkinGroupBoxIndispos, hote, precedente);
    return FIndisponibilites->SkinGroupBoxIndispos;
}

// Steps through the courses still present: the caller starts with a cursor of -1 and calls again
// until false. With courses 10 and 20 of which 20 was deleted, the first call gives 10 and sets
// the cursor to 0, and the second returns false and resets the cursor to -1, ready for a new pass.
bool TFormCoherenceVariable::CoursDuProblemeSuivant(int32_t& curseur, uint32_t& cours)
{
    // A course of the failure deleted since is passed over.
    for (size_t i = size_t(curseur + 1); i < FCoursProbleme.size(); ++i)
        if (ChercherCours(FCoursProbleme[i])) {
            curseur = int32_t(i);
            cours = FCoursProbleme[i];
            return true;
        }
    curseur = -1;
    return false;
}

// ---- The courses of the problem

void TFormCoherenceVariable::RemplirListeCours()
{
    // Rebuilds the rows from FCoursProbleme and copies their texts, so that painting and hints use
    // these copies instead of reading the tables for a cell.
    FLignesCours.clear();
    TCours* c = TableCoursCourante();
    if (c != nullptr) {
        XiPositionGuard garde(c);
        const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
        for (uint32_t cours : FCoursProbleme) {
            if (!ChercherCours(cours))
                continue;
            TLigneCours l;
            l.Cours = cours;
            // This and the following texts describe the table's current course, so they rely on
            // the search just above having found it.
            TexteDureeCoursCourant(l.Textes[0]);
            l.Textes[1] = TexteFrequenceCoursCourant(l.FrequenceFixee);
            // A course with status 1, 2 or 3 does not let its frequency be changed.
            // EditerCelluleCours applies the same test, and the shading of the cell depends on it.
            l.FrequenceModifiable = c->StatutCours < 1 || c->StatutCours > 3;
            TexteMatiereCoursCourant(l.Textes[2]);
            if (l.Textes[2].empty())
                l.Textes[2] = TraduireCle("WinConstMatiereNonEncoreDesignee");
            TexteProfesseursDuCours("", semaines, l.Textes[3]);
            uint8_t genres = 0;
            TexteRessourcesDuCours(genres, "", semaines, l.Textes[4]);
            std::string& salles = l.Textes[5];
            ParcourirRessourcesDeGenreDuCours(
                cours, GenreRessource::Salle,
                [&salles](const TVisiteRessource& visite) -> int32_t {
                    // The names of several rooms are joined with ", "; a course without a room
                    // leaves the cell empty.
                    std::string salle;
                    NomRessource(GenreRessource::Salle, visite.Ressource, 0, salle, 0);
                    salles += (salles.empty() ? "" : ", ") + salle;
                    return 0;
                },
                semaines, false, false, nullptr);
            FLignesCours.push_back(std::move(l));
        }
    }
    // The selection holds row numbers, which may point to other courses once the rows have been
    // rebuilt.
    SkinListeCours->ViderSelection();
    // The grid's row count includes the heading row, so 5 courses need 6 rows.
    SkinListeCours->SetRowCount(int32_t(FLignesCours.size()) + SkinListeCours->Liste()->FixedRows());
    SkinListeCours->Liste()->viewport()->update();
    ActualiserBoutonSupprimer();
}

// Returns an empty text for a row or column out of range, which lets the hint pass its row without
// checking it first.
std::string TFormCoherenceVariable::TexteListeCours(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignesCours.size() || colonne < 0 || colonne > 5)
        return {};
    return FLignesCours[size_t(ligne)].Textes[size_t(colonne)];
}

// Shades odd rows only, counted from 0, and leaves the editable cells in the plain colour: the
// duration is not shaded, the frequency is when it cannot be changed, and the other columns are.
bool TFormCoherenceVariable::CelluleAlterneeListeCours(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignesCours.size() || ligne % 2 == 0)
        return false;
    return colonne > 1 || (colonne == 1 && !FLignesCours[size_t(ligne)].FrequenceModifiable);
}

// To be called when the selection, the rows or the parent window change. Deleting needs at least
// one selected row and a base that is not open for consultation.
void TFormCoherenceVariable::ActualiserBoutonSupprimer()
{
    SkinButtonSupprimerCours->setEnabled(SkinListeCours->NombreLignesSelectionnees() > 0 && !cadre::ModeConsultation());
}

// The list and its button back in their box, laid out in it.
void TFormCoherenceVariable::ReprendreListeCours()
{
    SkinListeCours->setParent(SkinGroupBoxCours);
    SkinButtonSupprimerCours->setParent(SkinGroupBoxCours);
    const QSize t = SkinGroupBoxCours->size();
    // For a box of 500 by 200, the list takes 488 by 148 from (6, 20) and the button stands at y =
    // 170. The lower bounds keep the sizes positive in a very small box.
    SkinListeCours->setGeometry(6, 20, std::max(t.width() - 12, 10), std::max(t.height() - 20 - 32, 10));
    SkinButtonSupprimerCours->setGeometry(6, std::max(t.height() - 30, 20), 160, 24);
    // Changing the parent hid both widgets, so they have to be shown again.
    SkinListeCours->show();
    SkinButtonSupprimerCours->show();
}

// Shows the course list beside the boxes already placed if more than 400 pixels remain, else a
// button that opens it in a window. In a host 900 wide, with a last box whose right() is 599, x is
// 604 and only 296 remain, so the button is used.
QWidget* TFormCoherenceVariable::PlacerListeCours(QWidget* hote, QWidget* derniere, QWidget* premiere)
{
    const int32_t x = derniere != nullptr ? derniere->geometry().right() + 1 + 4 : 0;
    const int32_t largeur = hote->contentsRect().width();
    if (largeur - x > 400) {
        SkinGroupBoxCours->setParent(hote);
        SkinGroupBoxCours->setGeometry(x, 0, largeur - x, hote->height());
        // The box has just changed size, so the list and its button are laid out in it again.
        ReprendreListeCours();
        SkinGroupBoxCours->show();
        return SkinGroupBoxCours;
    }
    // Not enough room: the boxes make way for the button at the bottom.
    const int32_t hauteurBouton = SkinButtonListeCours->height();
    // Shortens the visible boxes that reach into the strip kept for the button, except `premiere`,
    // since the button starts to its right. In a host 200 high with a button of 24 the limit is
    // 172, so a box of height 200 placed at y = 0 is cut to 172.
    for (QObject* o : hote->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w != premiere && w->isVisibleTo(hote) &&
                                                 w->geometry().bottom() + 1 > hote->height() - hauteurBouton - 4)
            w->resize(w->width(), std::max(hote->height() - hauteurBouton - 4 - w->y(), 10));
    SkinButtonListeCours->setParent(hote);
    const int32_t gauche = premiere != nullptr ? premiere->geometry().right() + 1 + 4 : 0;
    SkinButtonListeCours->move(gauche, hote->height() - hauteurBouton);
    // The button was disabled if the list had been opened in a window for an earlier failure.
    SkinButtonListeCours->setEnabled(true);
    SkinButtonListeCours->show();
    return SkinButtonListeCours;
}

QWidget* TFormCoherenceVariable::FenetreListeCours() const
{
    return FFenetreListe.data();
}

// Lends the list and its delete button to a separate window until it closes. The button that opens
// it is disabled meanwhile, and a second window is not created.
void TFormCoherenceVariable::SkinButtonListeCoursClick()
{
    if (FFenetreListe)
        return;
    SkinButtonListeCours->setEnabled(false);
    auto* fenetre = new TQxSkinFormArrondie(window(), nullptr, nullptr, SkinGroupBoxCours->Caption());
    // Closing has to destroy the window and not just hide it, because the list is given back on
    // its `destroyed` signal.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    FFenetreListe = fenetre;
    QWidget* zone = fenetre->ZoneClient();
    const int32_t ligne = SkinListeCours->HauteurLigneGrille(0) + 1;
    // One line more than the grid's rows, kept between 200 and 450 pixels. With lines of 20, 8
    // rows ask for 180 and get 200, while 15 rows give 320.
    const int32_t hauteur = std::clamp(ligne * (SkinListeCours->RowCount() + 1), 200, 450);
    fenetre->SetClientWidth(400);
    fenetre->SetClientHeight(hauteur);
    SkinListeCours->setParent(zone);
    // The 32 pixels left below the list hold the buttons: 24 of height and a margin of 4 above and
    // below.
    SkinListeCours->setGeometry(0, 0, 400, hauteur - 32);
    SkinListeCours->show();
    auto* fermer = new TQxbsSkinButton(zone);
    fermer->SetCaption(TVar("BoutonFermer"));
    fermer->setGeometry(400 - 4 - 90, hauteur - 4 - 24, 90, 24);
    fermer->OnClick = [fenetre](QObject*) { fenetre->close(); };
    SkinButtonSupprimerCours->setParent(zone);
    // Placed from the closing button leftwards: that one stands at x = 306, so this one is at 306
    // - 4 - 160 = 142.
    SkinButtonSupprimerCours->setGeometry(fermer->x() - 4 - 160, fermer->y(), 160, 24);
    SkinButtonSupprimerCours->show();
    ActualiserBoutonSupprimer();
    // Closed, the list and its button go back into their box.
    connect(fenetre, &QObject::destroyed, this, [this] {
        // Qt emits `destroyed` before it deletes the window's children, so the list and its button
        // can still leave it here; otherwise they would be deleted with it. With `this` as the
        // connection's context, nothing is called once the form is gone.
        ReprendreListeCours();
        SkinButtonListeCours->setEnabled(true);
    });
    fenetre->show();
}

// Collects the selected courses, hands them to the hook in one call, then checks which ones really
// disappeared instead of assuming that the deletion succeeded.
void TFormCoherenceVariable::SkinButtonSupprimerCoursClick()
{
    if (SkinListeCours->NombreLignesSelectionnees() == 0 || cadre::ModeConsultation())
        return;
    // A son goes with its complex course, never alone.
    std::vector<uint32_t> cours;
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    {
        XiPositionGuard garde(c);
        for (int32_t i = 1; i <= SkinListeCours->NombreLignesSelectionnees(); ++i) {
            // Selected rows are numbered from 1 without the heading, so row 1 is FLignesCours[0].
            // A row outside the list is ignored.
            const uint32_t ligne = SkinListeCours->LigneSelectionnee(i);
            if (ligne < 1 || ligne > FLignesCours.size())
                continue;
            const uint32_t n = FLignesCours[ligne - 1].Cours;
            if (ChercherCours(n) && c->Parente != 2)
                cours.push_back(n);
        }
    }
    // The hook runs after the block above has released its guard, on numbers already copied, so it
    // does not depend on the rows or on the table's position.
    if (!cours.empty())
        if (const auto& supprimer = CrochetsDesVariablesCoherence().SupprimerCours)
            supprimer(cours);
    // The rows of the courses that no longer exist go.
    FCoursProbleme.erase(std::remove_if(FCoursProbleme.begin(), FCoursProbleme.end(),
                                        [](uint32_t n) {
                                            XiPositionGuard garde(cadre::Handle(TableCours));
                                            return !ChercherCours(n);
                                        }),
                         FCoursProbleme.end());
    RemplirListeCours();
    // The grid was reckoned with courses that may just have been deleted.
    if (FIndisponibilites)
        FIndisponibilites->RecalculerGrille();
}

// ---- The pedagogical weights

void TFormCoherenceVariable::RemplirPoids()
{
    // Fills the subjects of the class with their weight and number of courses, then the three
    // limits. The limits belong to the whole base, so they are shown even when no class is
    // concerned and the list is empty.
    const bool avant = std::exchange(FRemplissage, true);
    FLignesPoids.clear();
    if (FClassePoids != 0) {
        void* relations = cadre::Handle(TableRelationClasseMatiere);
        XiPositionGuard garde(relations);
        ParcourirMatieresDeClasse(FClassePoids, [this] {
            const auto* r = cadre::Article<TRelationClasseMatiere>(TableRelationClasseMatiere);
            // The values are copied from the current relation, and the course count starts at 0 to
            // be raised by the loop over the courses below.
            FLignesPoids.push_back({r->Matiere, LibelleMatiere(r->Matiere), r->Poids, 0});
            return false;
        });
        std::sort(FLignesPoids.begin(), FLignesPoids.end(),
                  [](const TLignePoids& a, const TLignePoids& b) { return a.Matiere < b.Matiere; });
        // The class's courses (its parts' included) whose class-subject pairs hold each subject: a co-taught
        // course counts for every subject its teachers give the class. A father counts through its sons.
        TCours* c = TableCoursCourante();
        if (c != nullptr) {
            XiPositionGuard gardeCours(c);
            TRechercheMatieres recherche;
            // The search is prepared once for the class and used again for the courses one after
            // another.
            PreparerRechercheMatieres(GenreRessource::Classe, FClassePoids, recherche);
            std::vector<uint32_t> matieres;
            for (uint32_t n = 1; n <= XiNombreArticles(c); ++n) {
                // Records are numbered from 1. One that cannot be read is passed over, as is a
                // father, which would otherwise be counted on top of its sons.
                if (!XiLireArticle(c, n) || c->Parente == ParenteCours::Pere)
                    continue;
                matieres.clear();
                MatieresDeRessourceDansCoursCourant(recherche, false, matieres, TypeDomaineHebdomadaire::Toutes());
                for (uint32_t matiere : matieres) {
                    // A subject found in a course but without a relation to the class has no row,
                    // and so is not counted.
                    const auto l = std::find_if(FLignesPoids.begin(), FLignesPoids.end(),
                                                [matiere](const TLignePoids& x) { return x.Matiere == matiere; });
                    if (l != FLignesPoids.end())
                        ++l->Cours;
                }
            }
        }
    }
    SkinListePoids->ViderSelection();
    SkinListePoids->SetRowCount(int32_t(FLignesPoids.size()) + SkinListePoids->Liste()->FixedRows());
    SkinListePoids->Liste()->viewport()->update();
    // Order of the entries: 0 the highest limit offered, 1 the morning, 2 the day, 3 the
    // afternoon. EcrireLimitePoids uses the same positions.
    const auto& limites = InfosBase().PoidsPedagogiques;
    for (auto [combo, i] : {std::pair{SkinComboBoxPPmatin, 1}, std::pair{SkinComboBoxPPsoir, 3}, std::pair{SkinComboBoxPPjour, 2}})
        combo->setCurrentIndex(std::clamp<int32_t>(limites[size_t(i)], 0, combo->count() - 1));
    FRemplissage = avant;
}

std::string TFormCoherenceVariable::TexteListePoids(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignesPoids.size())
        return {};
    const TLignePoids& l = FLignesPoids[size_t(ligne)];
    return colonne == 0 ? l.Libelle : colonne == 1 ? std::to_string(l.Poids) : colonne == 2 ? std::to_string(l.Cours) : "";
}

// Changes a subject's weight for the class, from 0 to 10. Returns false without writing when the
// row is out of range, the weight too high or the base open for consultation.
bool TFormCoherenceVariable::ModifierPoidsMatiere(int32_t ligne, uint32_t poids)
{
    if (ligne < 0 || size_t(ligne) >= FLignesPoids.size() || poids > 10 || cadre::ModeConsultation())
        return false;
    bool fait = false;
    {
        void* relations = cadre::Handle(TableRelationClasseMatiere);
        XiPositionGuard garde(relations);
        // The setter works on the current relation, so it runs only if the search has found the
        // one wanted.
        fait = ChercherRelationClasseMatiere(FClassePoids, FLignesPoids[size_t(ligne)].Matiere) &&
               ModifierPoidsRelationClasseMatiereCourante(poids);
    }
    // The pairs awaiting treatment were reckoned with the old weight.
    if (fait)
        ReinitialiserTraitementClasseMatiere();
    // Done after a failure too, so that the list shows the stored weight.
    RemplirPoids();
    return fait;
}

void TFormCoherenceVariable::ListePoidsSurModification()
{
    if (SkinListePoids->NombreLignesSelectionnees() == 0)
        return;
    // Only the first selected row is edited; its number starts at 1, hence the - 1.
    const int32_t ligne = int32_t(SkinListePoids->LigneSelectionnee(1)) - 1;
    if (ligne < 0 || size_t(ligne) >= FLignesPoids.size())
        return;
    const int32_t actuel = int32_t(FLignesPoids[size_t(ligne)].Poids);
    const QRect ancrage(SkinListePoids->mapToGlobal(QPoint(0, 0)), SkinListePoids->size());
    const int32_t choix = TSaisie().ChoisirNombre(TVar("PoidsPedagogique"), 0, 10, actuel, -1, ancrage);
    // A negative answer means that nothing was chosen. An unchanged weight is not written, which
    // avoids resetting the class-subject treatment for nothing.
    if (choix >= 0 && choix != actuel)
        ModifierPoidsMatiere(ligne, uint32_t(choix));
}

// Writes a limit straight into the base's settings; it applies to the whole base and not only to
// the class shown.
void TFormCoherenceVariable::EcrireLimitePoids(TQxbsSkinComboBox* combo)
{
    if (FRemplissage || cadre::ModeConsultation())
        return;
    const size_t i = combo == SkinComboBoxPPmatin ? 1 : combo == SkinComboBoxPPsoir ? 3 : 2;
    int32_t& limite = InfosBase().PoidsPedagogiques[i];
    const int32_t valeur = std::max(combo->currentIndex(), 0);
    // The base is marked as modified only for a real change, so choosing the same value again does
    // not call for a save.
    if (limite != valeur) {
        limite = valeur;
        MarquerBaseModifiee();
    }
}

// ---- The subject constraints

QWidget* TFormCoherenceVariable::PlacerContraintesMatieres(QWidget* hote, QWidget* precedente,
                                                           const std::vector<uint32_t>& contraintes)
{
    // Lists the pairs of subjects found in the given constraints, one row per pair whatever the
    // number of constraints on it, then places the box. The cells look up their constraint when
    // they are drawn.
    FPaires.clear();
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    if (h != nullptr) {
        XiPositionGuard garde(h);
        for (uint32_t n : contraintes) {
            if (!ContrainteMatiereExiste(n) || !XiLireArticle(h, n))
                continue;
            // Keeps the order in which the first subject is not above the second, so a pair stored
            // both ways makes a single row. A pair of the same subject passes. A forbidden
            // succession has no column in this list.
            if (h->Matiere2 < h->Matiere1 || h->Incompatibilite == TypeContrainteMatiere::SuccessionInterdite)
                continue;
            // Both subjects in one number: 3 and 7 give 3 * 2^32 + 7. Sorting these numbers sorts
            // by first subject, then by second.
            const uint64_t paire = (uint64_t(h->Matiere1) << 32) | h->Matiere2;
            // FPaires stays sorted, so this one search tells both whether the pair is already
            // there and where to insert it.
            const auto ou = std::lower_bound(FPaires.begin(), FPaires.end(), paire);
            if (ou == FPaires.end() || *ou != paire)
                FPaires.insert(ou, paire);
        }
    }
    SkinListeContraintesMat->SetRowCount(int32_t(FPaires.size()) + SkinListeContraintesMat->Liste()->FixedRows());
    SkinListeContraintesMat->Liste()->viewport()->update();
    Placer(SkinGroupBoxContraintesMat, hote, precedente);
    return SkinGroupBoxContraintesMat;
}

namespace {

// The kind a constraint column stands for; Aucune for the subjects' columns.
uint8_t TypeDeColonne(const std::string& colonne)
{
    using namespace TypeContrainteMatiere;
    // The names must match those given to the columns in the constructor; a name not listed here
    // counts as having no constraint.
    return colonne == "3"   ? MemeDemiJournee
           : colonne == "4" ? MemeJournee
           : colonne == "5" ? DeuxJours
           : colonne == "7" ? MaxHeuresDemiJour
           : colonne == "8" ? MaxHeuresJour
                            : Aucune;
}

} // namespace

// Text of a cell, read from the tables at each call: a subject's label, "X" for an incompatibility
// that is set, or the maximum as a duration. Empty when there is no class, no such constraint or a
// maximum of 0.
std::string TFormCoherenceVariable::TexteContrainte(int32_t ligne, const std::string& colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FPaires.size())
        return {};
    const uint32_t a = uint32_t(FPaires[size_t(ligne)] >> 32), b = uint32_t(FPaires[size_t(ligne)]);
    if (colonne == "1" || colonne == "2")
        return LibelleMatiere(colonne == "1" ? a : b);
    const uint8_t type = TypeDeColonne(colonne);
    if (type == TypeContrainteMatiere::Aucune || FClassePoids == 0)
        return {};
    XiPositionGuard garde(HandleContraintesMatieres());
    if (!ChercherContrainteMatiere(FClassePoids, a, b, type))
        return {};
    // Relies on the order of the kinds: the incompatibilities come before the two maxima.
    if (type < TypeContrainteMatiere::MaxHeuresDemiJour)
        return "X";
    const uint32_t places = HandleContraintesMatieres()->MaxHeures;
    return places == 0 ? std::string() : TexteDureeCoherence(places).toStdString();
}

// Turns an incompatibility of the class on or off for the pair of that row. Refused in
// consultation, without a class, for a row out of range or for a kind above DeuxJours.
bool TFormCoherenceVariable::BasculerIncompatibilite(int32_t ligne, uint8_t type)
{
    if (ligne < 0 || size_t(ligne) >= FPaires.size() || FClassePoids == 0 || cadre::ModeConsultation() ||
        type > TypeContrainteMatiere::DeuxJours)
        return false;
    const uint32_t a = uint32_t(FPaires[size_t(ligne)] >> 32), b = uint32_t(FPaires[size_t(ligne)]);
    bool fait = false;
    {
        XiPositionGuard garde(HandleContraintesMatieres());
        // The search leaves the constraint found as the current one, which is the one deleted. If
        // none is found, a new one is created, with 0 as its hours since this kind has none.
        fait = ChercherContrainteMatiere(FClassePoids, a, b, type)
                   ? SupprimerContrainteMatiereCourante()
                   : DefinirContrainteMatieresClasse(FClassePoids, a, b, true, true, 0, type);
    }
    SkinListeContraintesMat->Liste()->viewport()->update();
    return fait;
}

// Sets, changes or removes a maximum of hours for the pair of that row; `places` at 0 means no
// maximum.
bool TFormCoherenceVariable::FixerMaxHoraire(int32_t ligne, uint8_t type, uint32_t places)
{
    if (ligne < 0 || size_t(ligne) >= FPaires.size() || FClassePoids == 0 || cadre::ModeConsultation() ||
        (type != TypeContrainteMatiere::MaxHeuresDemiJour && type != TypeContrainteMatiere::MaxHeuresJour))
        return false;
    const uint32_t a = uint32_t(FPaires[size_t(ligne)] >> 32), b = uint32_t(FPaires[size_t(ligne)]);
    bool fait = false;
    {
        XiPositionGuard garde(HandleContraintesMatieres());
        const bool existe = ChercherContrainteMatiere(FClassePoids, a, b, type);
        // Removing a maximum that does not exist succeeds without doing anything.
        if (places == 0)
            fait = !existe || SupprimerContrainteMatiereCourante();
        else if (existe)
            fait = ModifierMaxHeuresContrainteMatiereCourante(places);
        else
            fait = DefinirContrainteMatieresClasse(FClassePoids, a, b, true, true, places, type);
    }
    SkinListeContraintesMat->Liste()->viewport()->update();
    return fait;
}

// Acts on a click in a cell: an incompatibility column switches at once, while a maximum column
// opens a list of durations.
void TFormCoherenceVariable::CliquerContrainte(int32_t ligne, const std::string& colonne)
{
    const uint8_t type = TypeDeColonne(colonne);
    if (type <= TypeContrainteMatiere::DeuxJours) {
        BasculerIncompatibilite(ligne, type);
        return;
    }
    if (type != TypeContrainteMatiere::MaxHeuresDemiJour && type != TypeContrainteMatiere::MaxHeuresJour)
        return;
    const std::string actuel = TexteContrainte(ligne, colonne);
    uint32_t places = 0;
    // A text that is not empty also proves that the row is valid, so FPaires can be indexed
    // without another test. If it is empty, `places` stays 0 and the list opens on its first row.
    if (!actuel.empty()) {
        XiPositionGuard garde(HandleContraintesMatieres());
        const uint32_t a = uint32_t(FPaires[size_t(ligne)] >> 32), b = uint32_t(FPaires[size_t(ligne)]);
        if (ChercherContrainteMatiere(FClassePoids, a, b, type))
            places = HandleContraintesMatieres()->MaxHeures;
    }
    // "-" then the durations of 1 to P - 1 places; the first row stands for none.
    const int32_t dernier = std::max(InfosBase().NombrePlacesParJour - 1, 1);
    const QRect ancrage(SkinListeContraintesMat->mapToGlobal(QPoint(0, 0)), SkinListeContraintesMat->size());
    const int32_t choix = TSaisie::ChoisirDuree(TVar("MaximumHoraire"), 1, false, nullptr, TVar("Rien").toStdString(),
                                                ancrage, -1, int32_t(places), dernier);
    // 0 is a real answer, the "-" row, and removes the maximum. A negative one means that nothing
    // was chosen and leaves the constraint as it is.
    if (choix >= 0)
        FixerMaxHoraire(ligne, type, uint32_t(choix));
}

void TFormCoherenceVariable::ListeContraintesClic()
{
    TVokStringList* l = SkinListeContraintesMat->Liste();
    const QPoint souris = l->viewport()->mapFromGlobal(QCursor::pos());
    int32_t colonne = -1, ligne = -1;
    l->CelluleSouris(souris.x(), souris.y(), colonne, ligne);
    // Clicks outside the cells and on the two heading rows are ignored.
    if (colonne < 0 || ligne < l->FixedRows())
        return;
    CliquerContrainte(ligne - l->FixedRows(), l->NomColonneVisible(colonne + 1));
}

// Edits the duration (column 0) or the frequency (column 1) of a listed course through the hooks,
// then rebuilds the rows.
void TFormCoherenceVariable::EditerCelluleCours(int32_t ligne, int32_t colonne)
{
    if (ligne < 0 || size_t(ligne) >= FLignesCours.size() || cadre::ModeConsultation())
        return;
    const uint32_t cours = FLignesCours[size_t(ligne)].Cours;
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    uint32_t duree = 0;
    uint8_t statut = 0;
    {
        // The values are copied and the guard released at the end of this block, before a dialog
        // opens: the table's position is not held while the user chooses.
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, cours))
            return;
        duree = c->Duree;
        statut = c->StatutCours;
    }
    if (colonne == 0) {
        const int32_t plus = std::max(InfosBase().NombrePlacesParJour, 1);
        const QRect ancrage(SkinListeCours->mapToGlobal(QPoint(0, 0)), SkinListeCours->size());
        const int32_t choix =
            TSaisie::ChoisirDuree(TVar("Duree"), 1, false, nullptr, {}, ancrage, -1, int32_t(duree), plus);
        // Nothing is sent to the hook when the choice is cancelled or is the same as the present
        // duration.
        if (choix > 0 && uint32_t(choix) != duree)
            if (const auto& changer = CrochetsDesVariablesCoherence().ChangerDureeCours)
                changer(cours, uint32_t(choix));
    } else if (colonne == 1 && (statut < 1 || statut > 3)) {
        if (const auto& choisir = CrochetsDesVariablesCoherence().ChoisirFrequenceCours)
            choisir(cours);
    } else {
        // Nothing can have changed for another column or a fixed status, so the rows and their
        // selection are kept.
        return;
    }
    // The rows are read again because the hook may have refused the change or set another value.
    RemplirListeCours();
}
