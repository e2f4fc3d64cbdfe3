/*
 * Lets the user set or remove one kind of constraint between two subjects on many classes at once.
 * SaisieRapideContrainte builds the window, shows it modally and, when it is confirmed, calls
 * BtnValiderClick to change the classes. The constructor counts the classes that already hold the
 * constraint and preselects one of four choices; clicks then keep FCoche, from 1 to 4, in step
 * with the radio buttons. The buttons only close the window, so nothing is written while it is
 * open.
 */
#include "placement/ui/FicSaisieRapideContrainte.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace fic_saisie_rapide {
constexpr int32_t Largeur = 340, Marge = 10, HauteurLigne = 22;

std::string Libelle(uint32_t matiere) { return LibelleMatiere(matiere); }

// The class holds the kind on the pair; a forbidden succession only in both directions.
bool Tient(uint32_t classe, uint32_t a, uint32_t b, uint8_t type)
{
    // For a forbidden succession, a class that has a then b but not b then a counts as not holding
    // it. Other kinds are looked up in the given order alone.
    return ChercherContrainteMatiere(classe, a, b, type) &&
           (type != TypeContrainteMatiere::SuccessionInterdite || ChercherContrainteMatiere(classe, b, a, type));
}
} // namespace fic_saisie_rapide
namespace fsrc = fic_saisie_rapide;

// Classes without a name are left out, so they are neither counted nor changed.
std::vector<uint32_t> TFicheSaisieRapideContrainte::ToutesLesClasses()
{
    std::vector<uint32_t> classes;
    for (uint32_t classe : cadre::NumerosDansIndex(cadre::Handle(TableClasse), 0))
        if (!NomClasse(classe).empty())
            classes.push_back(classe);
    return classes;
}

// With inverse set, FA and FB are swapped: a = 3 and b = 8 give FA = 8 and FB = 3. The parameters
// a and b keep their order for the title and the count. The selection is moved into
// FSelectionnees, so the body must read the member and not the parameter.
TFicheSaisieRapideContrainte::TFicheSaisieRapideContrainte(QWidget* owner, uint32_t a, uint32_t b, uint8_t type,
                                                           bool inverse, std::vector<uint32_t> selectionnees)
    : TQxSkinFormArrondie(owner), FA(inverse ? b : a), FB(inverse ? a : b), FType(type), FToutes(ToutesLesClasses()),
      FSelectionnees(std::move(selectionnees))
{
    SetCaption(TexteTraduit("FicSaisieRapideContrainteSaisieRapide"));
    QWidget* zone = ZoneClient();
    const QString libelle = QString::fromStdString(TexteTypeContrainteMatiere(type));
    QString titre;
    // Kinds numbered below SuccessionInterdite get a general title; from there on the title names
    // both subjects, in the direction asked.
    if (type < TypeContrainteMatiere::SuccessionInterdite) {
        titre = TexteTraduit("FicSaisieRapideContrainteTitre") + libelle;
    } else {
        const QString la = QString::fromStdString(fsrc::Libelle(a)), lb = QString::fromStdString(fsrc::Libelle(b));
        titre = libelle + QStringLiteral(" : ") + (inverse ? lb + QStringLiteral(" - ") + la : la + QStringLiteral(" - ") + lb);
    }
    FTitre = new QLabel(titre, zone);
    FTitre->setObjectName(QStringLiteral("LabelTitreIncompatibilite"));
    QFont gras = FTitre->font();
    gras.setBold(true);
    FTitre->setFont(gras);
    FTitre->setGeometry(fsrc::Marge, fsrc::Marge, fsrc::Largeur - 2 * fsrc::Marge, fsrc::HauteurLigne);
    int32_t y = fsrc::Marge + fsrc::HauteurLigne + 4;
    const char* entetes[2] = {"FicSaisieRapideContrainteAffecter", "FicSaisieRapideContrainteEnlever"};
    // The index 2 * g + i gives 0 assign to all, 1 assign to the selection, 2 remove from all, 3
    // remove from the selection. FCoche is that index plus one.
    for (int32_t g = 0; g < 2; ++g) {
        auto* entete = new QLabel(TexteTraduit(entetes[g]), zone);
        entete->setObjectName(g == 0 ? QStringLiteral("LabelAffecter") : QStringLiteral("LabelEnlever"));
        entete->setGeometry(fsrc::Marge, y, fsrc::Largeur - 2 * fsrc::Marge, fsrc::HauteurLigne);
        y += fsrc::HauteurLigne;
        for (int32_t i = 0; i < 2; ++i) {
            auto* rb = new TQxSkinRadioButton(zone);
            rb->SetCaption(TexteTraduit(i == 0 ? "FicSaisieRapideContrainteTout" : "FicSaisieRapideContrainteSelection"));
            rb->setGeometry(fsrc::Marge + 16, y, fsrc::Largeur - 2 * fsrc::Marge - 16, fsrc::HauteurLigne);
            rb->OnClick = [this](QObject*) { RB1Click(); };
            FRB[size_t(2 * g + i)] = rb;
            y += fsrc::HauteurLigne;
        }
        y += 4;
    }
    auto bouton = [zone](const char* cle, int32_t x, int32_t y) {
        auto* b = new TQxbsSkinButton(zone);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, y, 90, 24);
        return b;
    };
    FAnnuler = bouton("FicSaisieRapideContrainteBtnAnnuler", fsrc::Largeur - 2 * (90 + fsrc::Marge), y + 6);
    FValider = bouton("FicSaisieRapideContrainteBtnValiser", fsrc::Largeur - 90 - fsrc::Marge, y + 6);
    FAnnuler->OnClick = [this](QObject*) { done(0); };
    FValider->OnClick = [this](QObject*) { done(1); };
    SetClientWidth(fsrc::Largeur);
    SetClientHeight(y + 6 + 24 + fsrc::Marge);

    // Counted on A then B whatever the direction asked: remove is offered once every considered class
    // holds the kind.
    const bool avecSelection = !FSelectionnees.empty();
    const std::vector<uint32_t>& considerees = avecSelection ? FSelectionnees : FToutes;
    size_t nombre = 0;
    for (uint32_t classe : considerees)
        nombre += fsrc::Tient(classe, a, b, type) ? 1 : 0;
    // Without the test for an empty list, 0 == 0 would preselect removal when there is no class at
    // all.
    const bool tous = !considerees.empty() && nombre == considerees.size();
    // Five selected classes that all hold the kind give 3 + 1 = 4, remove from the selection. No
    // selection and 4 classes out of 30 give 1, assign to all.
    FCoche = (tous ? 3 : 1) + (avecSelection ? 1 : 0);
    // Disabling both selection choices when nothing is selected keeps FCoche off 2 and 4, so
    // BtnValiderClick does not work on an empty selection.
    FRB[1]->setEnabled(avecSelection);
    FRB[3]->setEnabled(avecSelection);
    FRB[size_t(FCoche - 1)]->SetChecked(true);
}

void TFicheSaisieRapideContrainte::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // The focus goes to the confirm button, so the preselected choice can be accepted from the
    // keyboard.
    FValider->setFocus();
}

// Reads the state of all four buttons instead of the one clicked, so one handler serves them all.
// If none is checked, FCoche keeps its value.
void TFicheSaisieRapideContrainte::RB1Click()
{
    for (int32_t i = 0; i < 4; ++i)
        if (FRB[size_t(i)]->Checked())
            FCoche = i + 1;
}

// Returns the classes it went through, including those where there was nothing to remove.
std::vector<uint32_t> TFicheSaisieRapideContrainte::BtnValiderClick()
{
    const std::vector<uint32_t>& cibles = FCoche == 1 || FCoche == 3 ? FToutes : FSelectionnees;
    const bool affecter = FCoche <= 2;
    // The delete call takes no argument and acts on the record the search has just found, so each
    // search must stay directly before its own delete.
    for (uint32_t classe : cibles) {
        if (affecter)
            DefinirContrainteMatieresClasse(classe, FA, FB, false, true, 0, FType);
        else {
            // Its twin goes with it; a forbidden succession, counted held only both ways, goes both ways.
            if (ChercherContrainteMatiere(classe, FA, FB, FType))
                SupprimerContrainteMatiereCourante();
            if (FType == TypeContrainteMatiere::SuccessionInterdite && ChercherContrainteMatiere(classe, FB, FA, FType))
                SupprimerContrainteMatiereCourante();
        }
    }
    return cibles;
}

std::vector<uint32_t> SaisieRapideContrainte(uint32_t a, uint32_t b, uint8_t type, bool inverse,
                                             const std::vector<uint32_t>& selectionnees)
{
    auto fiche = std::make_unique<TFicheSaisieRapideContrainte>(QApplication::activeWindow(), a, b, type, inverse,
                                                                selectionnees);
    // A cancelled window returns an empty list and changes nothing.
    if (fiche->AfficherModal() != 1)
        return {};
    return fiche->BtnValiderClick();
}
