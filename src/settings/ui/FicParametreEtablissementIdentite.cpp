/*
 * Shows and edits the identity of one establishment, or of two side by side, directly in the
 * establishment table. Each frame holds an establishment number and makes that record current
 * before it reads or writes, since both frames work on the same table. A click on a text field
 * opens an entry in place; the validated text goes to the record, the frame is shown again and
 * Return or Tab leads on to the next control. A postal code also sets the department and the
 * academy, and the academy sets the holiday zone. The container creates the frames, gives each its
 * number, then has it display its data and fill its academies, in that order.
 */
#include "settings/ui/FicParametreEtablissementIdentite.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/AfficherMessage.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/VacancesAcademies.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstddef>

namespace identite_etablissement {

// One text field of the frame. The table below is indexed by tag minus 1, so its order has to
// follow the tags of ChampIdentite; a shifted row would give a field another's name and length
// limit.
struct TChampDescription {
    const char* Nom;
    int32_t LongueurMax; // 0: not editable
};
// By tag - 1.
constexpr TChampDescription DescriptionsChamps[NombreChampsIdentite] = {
    {"EditNomEtab", 255},       {"EditNumero", 8},          {"EditAdresse1", 40},       {"EditAdresse2", 215},
    {"EditCodePostal", 5},      {"EditVille", 30},          {"EditZoneVacances", 0},    {"EditDepartement", 40},
    {"EditTelSecretariat", 20}, {"EditTelScolarite", 20},   {"EditFax", 20},
};

// LabelIdent1 to LabelIdent11, then LabelIdent9bis.
constexpr const char* ClesLabels[12] = {
    "FicParametreEtablissementIdentiteNom",          "FicParametreEtablissementIdentiteNumero",
    "FicParametreEtablissementIdentiteType",         "FicParametreEtablissementIdentiteAdresse",
    "FicParametreEtablissementIdentiteTelSecretariat", "FicParametreEtablissementIdentiteCodePostal",
    "FicParametreEtablissementIdentiteVille",        "FicParametreEtablissementIdentiteTelScolarite",
    "FicParametreEtablissementIdentiteAcademie",     "FicParametreEtablissementIdentiteDepartement",
    "FicParametreEtablissementIdentiteFax",          "FicParametreEtablissementIdentiteZone",
};

constexpr int32_t LargeurFiche = 368;
// Height of a row in pixels; row r starts at r * 27, so row 3 puts its label at y = 85 and its
// control at y = 84.
constexpr int32_t HauteurLigne = 27;

// Reads a text member of the record from its byte offset and its width, which callers take with
// offsetof and sizeof so that both follow the structure.
std::string Texte(const TEtablissement* e, std::size_t membre, uint16_t largeur)
{
    return cadre::LireTexte(e, uint16_t(membre), largeur);
}

QString Q(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The number a postal code starts with: its first two digits, or three from 96 on; false when they are not
// digits.
bool NumeroDuCodePostal(const std::string& codePostal, uint32_t& numero)
{
    // Reads up to n leading digits. An empty code or a character that is not a digit fails; a code
    // shorter than n is read as far as it goes, so "7" gives 7.
    const auto lire = [&codePostal](std::size_t n, uint32_t& valeur) {
        if (codePostal.size() < 1)
            return false;
        valeur = 0;
        const std::size_t fin = std::min(n, codePostal.size());
        for (std::size_t i = 0; i < fin; ++i) {
            const char c = codePostal[i];
            if (c < '0' || c > '9')
                return false;
            valeur = valeur * 10 + uint32_t(c - '0');
        }
        return true;
    };
    if (!lire(2, numero))
        return false;
    // From 96 on two digits are not enough, and the code is read again with three: "75011" stays
    // 75, "97110" gives 97 and then 971. A code of just "97" stays 97.
    if (numero >= 96 && !lire(3, numero))
        return false;
    return true;
}

// The texts of the type chooser's rows.
std::string LibelleType(uint32_t type, const char* cleVide)
{
    // A type may have no label; its row then shows the translated text of cleVide, which differs
    // between the drop-down list and the selection dialog.
    const std::string libelle = LibelleGenreEtablissement(type);
    return libelle.empty() ? TraduireCle(cleVide) : libelle;
}

} // namespace identite_etablissement

// ---- the identity frame ------------------------------------------------------------------------------------

TFicheParametreEtablissementIdentite::TFicheParametreEtablissementIdentite(QWidget* owner) : TQxSkinFrame(owner)
{
    using namespace identite_etablissement;
    resize(LargeurFiche, 16 * HauteurLigne);
    VokPanelTitre = new TQxSkinPanelTitre(this);
    VokPanelTitre->setGeometry(0, 0, LargeurFiche, 24);
    PanelIdentite = new QWidget(this);
    PanelIdentite->setObjectName(QStringLiteral("PanelIdentite"));
    PanelIdentite->setGeometry(0, 28, LargeurFiche, 15 * HauteurLigne);

    // The twelfth label, index 11, is the one named LabelIdent9bis; the texts in ClesLabels follow
    // the same order.
    for (std::size_t i = 0; i < LabelsIdent.size(); ++i) {
        LabelsIdent[i] = new QLabel(PanelIdentite);
        LabelsIdent[i]->setObjectName(i < 11 ? QStringLiteral("LabelIdent%1").arg(i + 1) : QStringLiteral("LabelIdent9bis"));
    }
    for (int32_t tag = 1; tag <= NombreChampsIdentite; ++tag) {
        auto* champ = new TQxbsSkinPanelEdit(PanelIdentite);
        champ->setObjectName(QString::fromLatin1(DescriptionsChamps[tag - 1].Nom));
        champ->SetAlignment(TAlignment::taLeftJustify);
        // The tag travels with the widget: the click handler reads it back to know which member of
        // the record to edit.
        champ->setProperty("Tag", tag);
        // A field with a maximum of 0 gets no event filter, so a click on the holiday zone never
        // opens an entry.
        if (DescriptionsChamps[tag - 1].LongueurMax > 0)
            champ->installEventFilter(this);
        Champs[std::size_t(tag - 1)] = champ;
    }
    CBTypeEtablissement = new TQxbsSkinComboBox(PanelIdentite);
    CBTypeEtablissement->setObjectName(QStringLiteral("CBTypeEtablissement"));
    ComboBoxAcademie = new TQxbsSkinComboBox(PanelIdentite);
    ComboBoxAcademie->setObjectName(QStringLiteral("ComboBoxAcademie"));
    BtnTypeEtablissement = new TQxFlatBoutonImage(PanelIdentite);
    BtnTypeEtablissement->setObjectName(QStringLiteral("BtnTypeEtablissement"));
    LabelStatutZoneSensible = new QLabel(PanelIdentite);
    LabelStatutZoneSensible->setObjectName(QStringLiteral("LabelStatutZoneSensible"));
    // Stays hidden until Afficher finds a record whose origin calls for it.
    LabelStatutZoneSensible->hide();
    BtnTransfert = new TQxbsSkinButton(this);
    BtnTransfert->setObjectName(QStringLiteral("BtnTransfert"));
    // The container shows this button when the base has two establishments.
    BtnTransfert->hide();

    // One row a field: its label on the left, its control on the right.
    const auto ligne = [](int32_t rang, QLabel* label, QWidget* controle, int32_t largeur = 240) {
        // The label indexes passed below are not in row order: the numbering of the labels differs
        // from their place on the screen, as with index 4 on row 10.
        label->setGeometry(4, 4 + rang * HauteurLigne, 112, 21);
        controle->setGeometry(118, 3 + rang * HauteurLigne, largeur, 22);
    };
    ligne(0, LabelsIdent[0], Champ(ChampIdentite::Nom));
    ligne(1, LabelsIdent[1], Champ(ChampIdentite::Numero), 100);
    ligne(2, LabelsIdent[2], CBTypeEtablissement, 212);
    BtnTypeEtablissement->setGeometry(334, 3 + 2 * HauteurLigne, 24, 22);
    ligne(3, LabelsIdent[3], Champ(ChampIdentite::Adresse1));
    // The second address line has no label of its own; it sits under the one of row 3.
    Champ(ChampIdentite::Adresse2)->setGeometry(118, 3 + 4 * HauteurLigne, 240, 22);
    ligne(5, LabelsIdent[5], Champ(ChampIdentite::CodePostal), 70);
    ligne(6, LabelsIdent[6], Champ(ChampIdentite::Ville));
    ligne(7, LabelsIdent[8], ComboBoxAcademie);
    ligne(8, LabelsIdent[11], Champ(ChampIdentite::ZoneVacances), 160);
    ligne(9, LabelsIdent[9], Champ(ChampIdentite::Departement));
    ligne(10, LabelsIdent[4], Champ(ChampIdentite::TelSecretariat), 160);
    ligne(11, LabelsIdent[7], Champ(ChampIdentite::TelScolarite), 160);
    ligne(12, LabelsIdent[10], Champ(ChampIdentite::Fax), 160);
    LabelStatutZoneSensible->setGeometry(6, 4 + 13 * HauteurLigne, LargeurFiche - 12, 21);
    BtnTransfert->setGeometry(6, 28 + 14 * HauteurLigne + 4, LargeurFiche - 12, 26);

    // The order in which validated entries follow one another, read by SaisieSuivante. The holiday
    // zone is left out since it cannot be edited; the two drop-down lists are in it and take the
    // focus only.
    FOrdre = {Champ(ChampIdentite::Nom),        Champ(ChampIdentite::Numero),       CBTypeEtablissement,
              Champ(ChampIdentite::Adresse1),   Champ(ChampIdentite::Adresse2),     Champ(ChampIdentite::CodePostal),
              Champ(ChampIdentite::Ville),      ComboBoxAcademie,                   Champ(ChampIdentite::Departement),
              Champ(ChampIdentite::TelSecretariat), Champ(ChampIdentite::TelScolarite), Champ(ChampIdentite::Fax)};

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the lists does not write to the base.
    connect(CBTypeEtablissement, qOverload<int>(&QComboBox::activated), this, [this] { CBTypeEtablissementChange(); });
    connect(ComboBoxAcademie, qOverload<int>(&QComboBox::activated), this, [this] { ComboBoxAcademieChange(); });
    BtnTypeEtablissement->OnClick = [this](QObject*) { BtnTypeEtablissementClick(); };
    BtnTransfert->OnClick = [this](QObject*) { BtnTransfertClick(); };
    // Comes last: it needs the labels to exist and the button to have its final height, which is
    // passed on with the picture.
    FormCreate();
}

void TFicheParametreEtablissementIdentite::FormCreate()
{
    using namespace identite_etablissement;
    for (std::size_t i = 0; i < LabelsIdent.size(); ++i)
        LabelsIdent[i]->setText(TexteTraduit(ClesLabels[i]));
    // One picture, not a strip of five states: the button is drawn around it at its own height.
    TQxFlatBoutonImage::AffecterImageSeule(*BtnTypeEtablissement,
                                           ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points"),
                                           BtnTypeEtablissement->height());
}

void TFicheParametreEtablissementIdentite::DefinirTitre(const QString& texte)
{
    VokPanelTitre->SetCaption(texte);
}

bool TFicheParametreEtablissementIdentite::PositionnerEtablissement() const
{
    // Number 0 means that no establishment is attached, and the search is then not made. Callers
    // must test the result before they read the current record.
    return Etablissement != 0 && ChercherEtablissement(Etablissement);
}

// Reads the current record without positioning it, so the caller must have called
// PositionnerEtablissement first. Gives an empty text without a record, and for the holiday zone,
// which is worked out from the academy instead.
std::string TFicheParametreEtablissementIdentite::TexteChamp(int32_t tag) const
{
    using namespace identite_etablissement;
    const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
    if (e == nullptr)
        return {};
    switch (tag) {
    case ChampIdentite::Nom: return Texte(e, offsetof(TEtablissement, Nom), sizeof(e->Nom));
    case ChampIdentite::Numero: return Texte(e, offsetof(TEtablissement, NumeroRNE), sizeof(e->NumeroRNE));
    case ChampIdentite::Adresse1:
    case ChampIdentite::Adresse2: {
        // Both address lines live in one member. It is cut as a QString so that the cut counts
        // characters and not the bytes of UTF-8, where an accented letter takes two.
        const QString adresse = identite_etablissement::Q(Texte(e, offsetof(TEtablissement, Adresse), sizeof(e->Adresse)));
        if (tag == ChampIdentite::Adresse1) {
            QString ligne = adresse.left(LongueurLigneAdresse);
            while (ligne.endsWith(QLatin1Char(' ')))
                ligne.chop(1);
            return ligne.toStdString();
        }
        return adresse.mid(LongueurLigneAdresse, LongueurLigneAdresse).toStdString();
    }
    case ChampIdentite::CodePostal: return Texte(e, offsetof(TEtablissement, CP), sizeof(e->CP));
    case ChampIdentite::Ville: return Texte(e, offsetof(TEtablissement, Ville), sizeof(e->Ville));
    case ChampIdentite::Departement: return Texte(e, offsetof(TEtablissement, Departement), sizeof(e->Departement));
    case ChampIdentite::TelSecretariat:
        return Texte(e, offsetof(TEtablissement, TelSecretariat), sizeof(e->TelSecretariat));
    case ChampIdentite::TelScolarite: return Texte(e, offsetof(TEtablissement, TelScolarite), sizeof(e->TelScolarite));
    case ChampIdentite::Fax: return Texte(e, offsetof(TEtablissement, Fax), sizeof(e->Fax));
    default: return {};
    }
}

// Fills the frame from its record, except the academy and the zone, which RemplirAcademies and
// AppliquerAcademie handle. Without a record it returns at once and leaves the controls as they
// are.
void TFicheParametreEtablissementIdentite::Afficher()
{
    using namespace identite_etablissement;
    if (!PositionnerEtablissement())
        return;
    const bool actif = !ModeConsultation();
    for (int32_t tag = 1; tag <= NombreChampsIdentite; ++tag)
        Champ(tag)->setEnabled(actif);
    CBTypeEtablissement->setEnabled(actif);
    ComboBoxAcademie->setEnabled(actif);
    // The chooser runs the selection dialog, which may not be there.
    BtnTypeEtablissement->setEnabled(actif && bool(CrochetsDesFenetresParametres().ChoisirDansLaSelection));

    // The address padded to 40 characters: line 1 its first 40, line 2 the next 40.
    const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
    QString adresse = identite_etablissement::Q(Texte(e, offsetof(TEtablissement, Adresse), sizeof(e->Adresse)));
    if (adresse.size() < LongueurLigneAdresse)
        adresse = adresse.leftJustified(LongueurLigneAdresse, QLatin1Char(' '));
    Champ(ChampIdentite::Adresse1)->SetCaption(adresse.left(LongueurLigneAdresse));
    Champ(ChampIdentite::Adresse2)->SetCaption(adresse.mid(LongueurLigneAdresse, LongueurLigneAdresse));
    // The zone is missing from this list on purpose: TexteChamp would give an empty text and wipe
    // the caption set by AppliquerAcademie.
    for (int32_t tag : {ChampIdentite::Nom, ChampIdentite::Numero, ChampIdentite::CodePostal, ChampIdentite::Ville,
                        ChampIdentite::Departement, ChampIdentite::TelSecretariat, ChampIdentite::TelScolarite,
                        ChampIdentite::Fax})
        Champ(tag)->SetCaption(identite_etablissement::Q(TexteChamp(tag)));
    // Copied before the type list is rebuilt, because the calls below position the table again and
    // the record pointer should not be relied on after them.
    const uint8_t origine = e->OrigineConstruction;
    const bool prive = e->Statut != 0;
    const bool sensible = e->Sensible != 0;

    RemplirTypes();
    SelectionnerType();

    // The status line exists for origin 2 alone. A private establishment in a sensitive zone reads
    // "Etablissement privé - Zone sensible".
    if (origine == 2) {
        QString statut = QString::fromUtf8(prive ? "Etablissement privé" : "Etablissement public");
        if (sensible)
            statut += QStringLiteral(" - ") + QStringLiteral("Zone sensible");
        LabelStatutZoneSensible->setText(statut);
        LabelStatutZoneSensible->show();
    } else {
        LabelStatutZoneSensible->hide();
    }
}

void TFicheParametreEtablissementIdentite::RemplirTypes()
{
    const QSignalBlocker bloque(CBTypeEtablissement);
    CBTypeEtablissement->Vider();
    // Row i of the list stands for FTypes[i]; the two are always filled together, and the handlers
    // turn a row into a type through this vector.
    FTypes = cadre::NumerosDansIndex(TableGenreEtablissement, 3);
    for (uint32_t type : FTypes)
        CBTypeEtablissement->addItem(identite_etablissement::Q(identite_etablissement::LibelleType(type, "FicEtatAucun")));
}

void TFicheParametreEtablissementIdentite::SelectionnerType()
{
    const QSignalBlocker bloque(CBTypeEtablissement);
    // A type that is not in the list leaves the first row selected; an empty list selects nothing
    // (-1).
    int32_t indice = 0;
    if (PositionnerEtablissement()) {
        const uint32_t type = cadre::Article<TEtablissement>(TableEtablissement)->GenreEtablissement;
        for (std::size_t i = 0; i < FTypes.size(); ++i)
            if (FTypes[i] == type)
                indice = int32_t(i);
    }
    CBTypeEtablissement->setCurrentIndex(FTypes.empty() ? -1 : indice);
}

void TFicheParametreEtablissementIdentite::CBTypeEtablissementChange()
{
    const int32_t indice = CBTypeEtablissement->currentIndex();
    // The row is checked against FTypes before it is used as an index; -1, no selection, is
    // refused as well.
    if (ModeConsultation() || indice < 0 || std::size_t(indice) >= FTypes.size())
        return;
    ModifierGenreEtablissement(Etablissement, FTypes[std::size_t(indice)]);
}

// Runs the selection dialog and writes the chosen type. Returns false when there is no dialog or
// it ends with anything but 1, true otherwise, even if no row was chosen and nothing was written.
bool TFicheParametreEtablissementIdentite::ChoisirType()
{
    const auto& choisir = CrochetsDesFenetresParametres().ChoisirDansLaSelection;
    if (!choisir)
        return false;
    std::vector<std::string> lignes;
    const std::vector<uint32_t> types = cadre::NumerosDansIndex(TableGenreEtablissement, 3);
    lignes.reserve(types.size());
    for (uint32_t type : types)
        lignes.push_back(identite_etablissement::LibelleType(type, "WinAffVSPRofesseurAucun"));
    int32_t choisie = -1;
    if (choisir(TraduireCle("FicParametreEtablissementIdentiteTypesEtablissement"), TraduireCle("WinCoursBoutonFermer"),
                lignes, choisie) != 1)
        return false;
    if (choisie < 0 || std::size_t(choisie) >= lignes.size())
        return true;
    // The type whose label is the row's text; the type without label when none has it.
    uint32_t type = GenreEtablissementSansLibelle();
    // The match is made on the raw label, not on the displayed one, so the row that shows the
    // replacement text for an empty label normally matches nothing and keeps the default set
    // above. When two types share a label, the last one wins.
    for (uint32_t t : types)
        if (LibelleGenreEtablissement(t) == lignes[std::size_t(choisie)])
            type = t;
    ModifierGenreEtablissement(Etablissement, type);
    MarquerBaseModifiee();
    return true;
}

void TFicheParametreEtablissementIdentite::BtnTypeEtablissementClick()
{
    if (ModeConsultation())
        return;
    // An open entry is ended first, so that its text is dealt with before the dialog takes over.
    TerminerSaisieEnCours(true);
    ChoisirType();
    // Done whatever the dialog returned, so that the rows, FTypes and the selected type agree with
    // the table again.
    RemplirTypes();
    SelectionnerType();
}

void TFicheParametreEtablissementIdentite::RemplirAcademies()
{
    if (!PositionnerEtablissement())
        return;
    const std::string stockee = AcademieEtablissementCourant();
    {
        const QSignalBlocker bloque(ComboBoxAcademie);
        ComboBoxAcademie->Vider();
        for (const TAcademie& a : TableAcademies)
            ComboBoxAcademie->addItem(QString::fromUtf8(a.Nom));
        // Academies are numbered from 1 in table order and rows from 0, hence the minus 1; number
        // 0 clears the selection.
        ComboBoxAcademie->setCurrentIndex(AcademieDeNom(stockee) - 1);
    }
    // Only the zone needs showing here, so no warning is asked for. When the stored name matches
    // no academy the call is skipped, since it would replace that name with an empty one.
    if (ComboBoxAcademie->currentIndex() >= 0)
        AppliquerAcademie(true, false, false);
}

// Derives the department from the postal code. An unreadable code changes nothing, but a readable
// one outside the known ranges empties the department.
void TFicheParametreEtablissementIdentite::DepartementDuCodePostal(const std::string& codePostal)
{
    uint32_t numero = 0;
    if (!identite_etablissement::NumeroDuCodePostal(codePostal, numero))
        return;
    // Brings the three-digit numbers down to two for the range test: 971 gives 71 and 988 gives
    // 88, both accepted, while 980 gives 80 and is not. The text written is still the full number,
    // "971"; "01000" gives "1".
    const uint32_t outreMer = numero % 900;
    std::string departement;
    if ((numero >= 1 && numero <= 95) || (outreMer >= 71 && outreMer <= 76) || (outreMer >= 86 && outreMer <= 88))
        departement = std::to_string(numero);
    if (!PositionnerEtablissement())
        return;
    if (departement != TexteChamp(ChampIdentite::Departement))
        ModifierDepartementEtablissementCourant(departement);
    // Positioned again because the change just made may have moved the current record; the caption
    // then shows what was really stored.
    if (PositionnerEtablissement())
        Champ(ChampIdentite::Departement)->SetCaption(identite_etablissement::Q(TexteChamp(ChampIdentite::Departement)));
}

void TFicheParametreEtablissementIdentite::AcademieDuCodePostal(const std::string& codePostal)
{
    uint32_t numero = 0;
    if (!identite_etablissement::NumeroDuCodePostal(codePostal, numero))
        return;
    const int32_t academie = AcademieDuDepartement(numero);
    {
        const QSignalBlocker bloque(ComboBoxAcademie);
        // The list is set before AppliquerAcademie, which takes the academy from it. A department
        // without academy gives 0, hence row -1, and the call below then clears the zone and the
        // stored name.
        ComboBoxAcademie->setCurrentIndex(academie - 1);
    }
    AppliquerAcademie(academie > 0, true, true);
}

void TFicheParametreEtablissementIdentite::ComboBoxAcademieChange()
{
    if (ModeConsultation())
        return;
    AppliquerAcademie(ComboBoxAcademie->currentIndex() >= 0, true, false);
}

// Carries the academy selected in the list over to the zone caption, the current zone and the
// record. Callers set the row first; `choisie` false forces the case without academy, `avertir`
// allows the message and `duCodePostal` picks its wording.
void TFicheParametreEtablissementIdentite::AppliquerAcademie(bool choisie, bool avertir, bool duCodePostal)
{
    const int32_t academie = ComboBoxAcademie->currentIndex() + 1;
    // Also protects the table access below: row -1 gives academy 0, which is refused.
    choisie = choisie && academie >= 1 && academie <= NombreAcademies;
    bool zoneChangee = false;
    std::string nom;
    if (choisie) {
        const TAcademie& a = TableAcademies[std::size_t(academie - 1)];
        Champ(ChampIdentite::ZoneVacances)->SetCaption(identite_etablissement::Q(NomZoneAcademie(academie)));
        nom = a.Nom;
        // Compared before ZoneCourante is overwritten; two academies of the same zone therefore
        // cause no warning.
        zoneChangee = a.Zone != ZoneCourante;
        ZoneCourante = a.Zone;
    } else {
        Champ(ChampIdentite::ZoneVacances)->SetCaption(QString());
        zoneChangee = ZoneCourante != 0;
        ZoneCourante = 0;
    }
    // Written only when it differs: showing the page changes nothing.
    if (PositionnerEtablissement() && AcademieEtablissementCourant() != nom)
        ModifierAcademieEtablissement(Etablissement, nom);
    // A new zone matters once public holidays have been entered, as the holidays may then no
    // longer suit it; with none entered there is nothing to check.
    if (avertir && zoneChangee && NombreJoursFeries() > 0)
        AfficherMessage(true,
                        TraduireCle(duCodePostal ? "FicParametreEtablissementIdentiteSurChangementDepartement"
                                                 : "FicParametreEtablissementIdentiteSurChangementAcademie") +
                            "\\crlf\\" + TraduireCle("FicParametreEtablissementIdentiteVerifierVacances"),
                        "", true, 0, BoutonsMessage::OK, 0);
}

// The whole course of an entry: open it over the field, write the text to the member given by the
// tag, derive the department and academy from a postal code, show the frame again and queue the
// next entry.
void TFicheParametreEtablissementIdentite::EditIdentiteEtablissementMouseUp(TQxbsSkinPanelEdit* panneau)
{
    using namespace identite_etablissement;
    // A click while an entry is open only ends it.
    if (EntreeEnCours()) {
        TerminerSaisieEnCours(true);
        return;
    }
    if (panneau == nullptr || ModeConsultation() || !PositionnerEtablissement())
        return;
    const int32_t tag = panneau->property("Tag").toInt();
    // The tag becomes an index into the descriptions, so it is checked first; a field of length 0
    // is refused here too, since SaisieSuivante reaches this method without the event filter.
    if (tag < 1 || tag > NombreChampsIdentite || DescriptionsChamps[tag - 1].LongueurMax == 0)
        return;
    const std::string initial = TexteChamp(tag);
    std::string texte = initial;
    QRect zone = panneau->rect();
    panneau->ZoneEdition(0, zone);
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    // The frame may be destroyed while the entry is open; this pointer then becomes null.
    const QPointer<TFicheParametreEtablissementIdentite> garde(this);
    const bool validee = SaisirTexte(panneau, TypeDonnee::Texte, zone, DescriptionsChamps[tag - 1].LongueurMax, true,
                                     false, false, ToucheValidationRetourTabulation, finale, texte);
    // The guard has to be tested first, as PositionnerEtablissement already uses the frame. The
    // record is positioned again since the table may have moved during the entry.
    if (garde.isNull() || !validee || !PositionnerEtablissement())
        return;

    bool change = false;
    if (texte != initial) {
        const QString adresse = identite_etablissement::Q(TexteChamp(ChampIdentite::Adresse1)).leftJustified(LongueurLigneAdresse, QLatin1Char(' '));
        const QString ligne2 = identite_etablissement::Q(Texte(cadre::Article<TEtablissement>(TableEtablissement), offsetof(TEtablissement, Adresse),
                                       sizeof(TEtablissement::Adresse)))
                                   .mid(LongueurLigneAdresse);
        switch (tag) {
        case ChampIdentite::Nom: change = ModifierNomEtablissementCourant(texte); break;
        case ChampIdentite::Numero: change = ModifierNumeroRNEEtablissementCourant(texte); break;
        case ChampIdentite::Adresse1:
            change = ModifierAdresseEtablissementCourant(
                (identite_etablissement::Q(texte).left(LongueurLigneAdresse).leftJustified(LongueurLigneAdresse, QLatin1Char(' ')) + ligne2)
                    .toStdString());
            break;
        case ChampIdentite::Adresse2:
            change = ModifierAdresseEtablissementCourant((adresse + identite_etablissement::Q(texte)).toStdString());
            break;
        case ChampIdentite::CodePostal: change = ModifierCPEtablissementCourant(texte); break;
        case ChampIdentite::Ville: change = ModifierVilleEtablissementCourant(texte); break;
        case ChampIdentite::Departement: change = ModifierDepartementEtablissementCourant(texte); break;
        case ChampIdentite::TelSecretariat: change = ModifierTelSecretariatEtablissementCourant(texte); break;
        case ChampIdentite::TelScolarite: change = ModifierTelScolariteEtablissementCourant(texte); break;
        case ChampIdentite::Fax: change = ModifierFaxEtablissementCourant(texte); break;
        default: break;
        }
    }
    // Outside the test for a changed text: validating the same postal code again recomputes the
    // department and academy, which replaces values chosen by hand. An emptied code leaves them
    // alone.
    if (tag == ChampIdentite::CodePostal && !texte.empty()) {
        DepartementDuCodePostal(texte);
        AcademieDuCodePostal(texte);
    }
    if (change) {
        Afficher();
        MarquerBaseModifiee();
    }
    // Other ways of ending the entry leave the user on this field.
    if (finale == TypeToucheDeValidation::tvRetour || finale == TypeToucheDeValidation::tvTabulationAvant) {
        // Once this entry has returned, so that entries do not nest.
        QPointer<QWidget> suivant(panneau);
        // The call is queued with the frame as its context, so Qt drops it if the frame is gone by
        // then; the field has its own guard.
        QMetaObject::invokeMethod(
            this, [this, suivant] { if (!suivant.isNull()) SaisieSuivante(suivant); }, Qt::QueuedConnection);
    }
}

void TFicheParametreEtablissementIdentite::SaisieSuivante(QWidget* panneau)
{
    const auto it = std::find(FOrdre.begin(), FOrdre.end(), panneau);
    if (it == FOrdre.end())
        return;
    // After the last control, the fax, the order starts again at the name.
    QWidget* suivant = std::next(it) == FOrdre.end() ? FOrdre.front() : *std::next(it);
    // A text field opens its entry at once. A drop-down list only receives the focus, so the chain
    // of entries stops there: after the number comes the type list, and the user goes on from it.
    if (auto* champ = dynamic_cast<TQxbsSkinPanelEdit*>(suivant))
        EditIdentiteEtablissementMouseUp(champ);
    else
        suivant->setFocus();
}

bool TFicheParametreEtablissementIdentite::eventFilter(QObject* objet, QEvent* evenement)
{
    // The type is tested before the cast to a mouse event. A left release on a field is consumed
    // here; other events go on to the base class.
    if (evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
        if (auto* champ = dynamic_cast<TQxbsSkinPanelEdit*>(objet)) {
            EditIdentiteEtablissementMouseUp(champ);
            return true;
        }
    return TQxSkinFrame::eventFilter(objet, evenement);
}

void TFicheParametreEtablissementIdentite::BtnTransfertClick()
{
    if (ModeConsultation())
        return;
    // The other establishment: rank 1 for the first frame, rank 0 for the second.
    const uint32_t principal = EtablissementParDefaut();
    uint32_t cible = principal;
    // The frame of the default establishment aims at the one of rank 1, the other frame at the
    // default one. Without a second establishment the target is 0 and the method stops below.
    if (Etablissement == principal)
        cible = ChercherEtablissementDeRang(1) ? EtablissementCourant() : 0;
    if (cible == 0 || Etablissement == 0)
        return;
    TArrayOfCardinal liste;
    liste.Ajouter(Etablissement);
    // A transfer that was not carried out leaves the display untouched.
    if (!TransfererEtablissements(cible, liste))
        return;
    // Has the current tab activated again so that it shows the transferred data. The lines after
    // it use no member of this frame, and should stay that way in case the tab rebuilds its page.
    if (TFicheParametresPrincipale* fiche = FicheParametresPrincipale())
        fiche->ReactiverOngletCourant();
    if (const auto& afficher = CrochetsDesFenetresParametres().AfficherAffichage)
        afficher("VOK", "MAT");
}

// ---- the container ---------------------------------------------------------------------------------------

TFrameParametreContainerEtablissementIdentite::TFrameParametreContainerEtablissementIdentite(QWidget* owner)
    : TQxSkinFrame(owner)
{
    OnCreate = [this] { QxSkinFrameCreate(); };
    OnDestroy = [this] { QxSkinFrameDestroy(); };
}

TFrameParametreContainerEtablissementIdentite::~TFrameParametreContainerEtablissementIdentite()
{
    // The base's destructor would run it once the list is gone.
    OnDestroy = nullptr;
    // Called directly while Pages still exists.
    QxSkinFrameDestroy();
}

// Builds one frame, or two when the base has several establishments. The transfer button appears
// only in the second case, as it needs another establishment to aim at.
void TFrameParametreContainerEtablissementIdentite::QxSkinFrameCreate()
{
    const bool deux = EstMultiEtablissement();
    auto* premiere = new TFicheParametreEtablissementIdentite(this);
    Pages.push_back(premiere);
    premiere->setObjectName(QString());
    premiere->DefinirTitre(TexteTraduit(deux ? "FicParametreEtablissementIdentiteTitrePremier"
                                             : "FicParametreEtablissementIdentiteTitreUnSeul"));
    if (deux) {
        premiere->BtnTransfert->SetCaption(TexteTraduit("FicParametreEtablissementIdentiteTransfertPremier"));
        premiere->BtnTransfert->show();
    }
    // The number has to be set before the two calls below: with 0 they both return without filling
    // anything.
    premiere->Etablissement = EtablissementParDefaut();
    premiere->Afficher();
    premiere->RemplirAcademies();
    premiere->move(0, 0);
    if (deux) {
        auto* seconde = new TFicheParametreEtablissementIdentite(this);
        Pages.push_back(seconde);
        seconde->setObjectName(QString());
        seconde->DefinirTitre(TexteTraduit("FicParametreEtablissementIdentiteTitreSecond"));
        seconde->BtnTransfert->SetCaption(TexteTraduit("FicParametreEtablissementIdentiteTransfertSecond"));
        seconde->BtnTransfert->show();
        seconde->move(premiere->width(), 0);
        // The search makes the establishment of rank 1 current, and its number is then read. If
        // there is none the frame keeps 0 and stays blank.
        seconde->Etablissement = ChercherEtablissementDeRang(1) ? EtablissementCourant() : 0;
        seconde->Afficher();
        seconde->RemplirAcademies();
    }
    // The container is as wide as its frames together, 368 pixels for one and 736 for two. The
    // first frame always exists here, so front() is valid.
    int32_t largeur = 0;
    for (const auto* page : Pages)
        largeur += page->width();
    resize(largeur, Pages.front()->height());
}

void TFrameParametreContainerEtablissementIdentite::QxSkinFrameDestroy()
{
    // Emptying the list after the deletes makes a second call harmless, and a frame deleted here
    // leaves its Qt parent, so it is not destroyed twice.
    for (auto* page : Pages)
        delete page;
    Pages.clear();
}

// Registers the container under its class name with a function that creates it for a given owner;
// the frames are thus built when the page is asked for, not at registration.
void InscrirePagesIdentiteEtablissement()
{
    InscrireClassePageParametre("TFrameParametreContainerEtablissementIdentite", [](QWidget* proprietaire) -> QWidget* {
        return TQxCustomFrame::Creer<TFrameParametreContainerEtablissementIdentite>(proprietaire);
    });
}
