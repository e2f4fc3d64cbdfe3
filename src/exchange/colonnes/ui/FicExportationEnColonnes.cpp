/*
 * Runs the window that exports chosen columns of one kind of data as delimited text, fixed-width
 * text or a DBase file. Choosing a kind creates its export object in FExportation, and the period
 * list, the two column lists and the proposed file name are rebuilt from it. The controls write
 * their state into the F fields, which CreerCible and TransmettreOptions read when a run starts.
 * Preview and export both go through ExporterDans into a memory stream: the preview splits it into
 * lines, the export writes its bytes to the file. ChargerOptions must run before the window is
 * shown, and the close button stores the options back in the same settings tree, which is
 * registered with the user's preferences.
 */
#include "exchange/colonnes/ui/FicExportationEnColonnes.h"

#include "controls/base/CreationControles.h"
#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "exchange/colonnes/ExportationEnColonnes.h"
#include "exchange/colonnes/ExportsRessources.h"
#include "exchange/colonnes/ExportsServices.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Serialisation.h"
#include "framework/files/Registre.h"
#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "platform/EcritureSure.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fic_export_colonnes {

namespace fs = std::filesystem;

constexpr int32_t Largeur = 720;
constexpr int32_t XDroite = 356;
// The two columns leave margins of 8 pixels: the left boxes are 340 wide and run from 8 to 348,
// the right ones are 356 wide and run from 356 to 712.
constexpr int32_t LargeurGauche = XDroite - 16;
constexpr int32_t LargeurDroite = Largeur - XDroite - 8;

// These three names are stored under CLASSSOURCEEXPORT on closing and compared again by
// ChargerOptions. If one is changed, settings already saved with it are read back as delimited
// text.
const char* const NomTexte = "TSourceExportTxtConfigurationExterne";
const char* const NomFixe = "TSourceExportTxtColonnesFixesConfigurationExterne";
const char* const NomDBase = "TSourceExportDBaseConfigurationExterne";

bool MemeTexteSansCasse(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The export's class name as the settings tree keeps it (the section names the kind).
std::string NomClasse(const TMembreFamilleExports& m)
{
    // ChoixSauve uses these names as keys, for reading as well as for writing. Renaming one cuts
    // the users off from the columns they saved under the old key.
    static const std::pair<const char*, const char*> noms[] = {
        {"EXP_MAT", "TExportEnColonnesMatiere"},   {"EXP_PROF", "TExportEnColonnesProfesseur"},
        {"EXP_GRP", "TExportEnColonnesGroupe"},    {"EXP_CLAS", "TExportEnColonnesClasse"},
        {"EXP_SAL", "TExportEnColonnesSalle"},     {"EXP_CRS", "TExportEnColonnesCours"},
        {"EXP_S_E", "TExportEnColonnesServicesParDiscipline"}, {"EXP_S_C", "TExportEnColonnesServicesParClasse"},
        {"EXP_ELEV", "TExportEnColonnesEleve"},
    };
    for (const auto& [section, classe] : noms)
        if (std::string_view(m.NomSection) == section)
            return classe;
    // A kind outside the table is stored under its section name, so a new kind works without an
    // entry here.
    return m.NomSection;
}

// The section of the kind a display genre shows (1 subjects ... 7 courses); empty for another genre.
std::string SectionDuGenre(uint8_t genre)
{
    // The empty result matters to the caller: it makes Preparation go on to its next way of
    // finding a kind.
    switch (genre) {
    case 1: return "EXP_MAT";
    case 2: return "EXP_PROF";
    case 3: return "EXP_CLAS";
    case 4: return "EXP_ELEV";
    case 5: return "EXP_GRP";
    case 6: return "EXP_SAL";
    case 7: return "EXP_CRS";
    default: return {};
    }
}

void Informer(const std::string& texte, int32_t genre)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, genre);
}

} // namespace fic_export_colonnes

// Section of the last kind that ChoixItemsChange accepted, empty until there is one. It outlives
// the window, so the next opening can start from it, and it is the kind to return to when another
// is refused.
std::string& DerniereClasseExportChoisie()
{
    static std::string derniere;
    return derniere;
}

// Controls are created first, then their handlers, then the lists are filled. No export exists yet
// at the end, so the last three calls leave the period list, the options and the run buttons in
// their state without an export; Preparation selects the kind.
TFicheExportationEnColonnes::TFicheExportationEnColonnes(QWidget* owner)
    : TFicheEnColonnes(owner, "FicExporFicheExport")
{
    using namespace fic_export_colonnes;
    QWidget* zone = ZoneClient();

    TQxSkinGroupBox* boiteItems = nullptr;
    ChoixItems = ListeEnBoiteColonnes(zone, boiteItems, "FicExporChoixDesDonnees", "ChoixItems", 8, 2, LargeurGauche);
    ComboChoixPeriode = ListeEnBoiteColonnes(zone, GroupBoxChoixPeriode, "FicExporChoixPeriode", "ComboChoixPeriode",
                                             8, 61, LargeurGauche);

    CreerBoiteFichier(zone, "FicExporDestinationdeLExport", "FicExporParcourir", QRect(8, 120, LargeurGauche, 74),
                      39);
    CreerLibelle(GroupBoxFichier, TexteTraduit("FicExporNomDuFichier"), QRect(10, 18, LargeurGauche - 20, 18));
    EditNomFichier = SaisieColonnes(GroupBoxFichier, "EditNomFichier", 10, 40, LargeurGauche - 120);

    GroupBoxChamps = BoiteColonnes(zone, "FicExporChampsAExporter", XDroite, 2, LargeurDroite, 192);
    Champs = new TQxSkinTransfert(GroupBoxChamps);
    Champs->setObjectName(QStringLiteral("Champs"));
    Champs->setGeometry(6, 18, LargeurDroite - 12, 168);
    Champs->SetPanelUpDownVisible(true);
    Champs->SetBtnAjouterCaption(QStringLiteral(">>"));
    Champs->SetBtnEnleverCaption(QStringLiteral("<<"));
    Champs->SetBtnTousCaption(TexteTraduit("FicExporTous"));
    Champs->SetBtnAucunCaption(TexteTraduit("FicExporAucun"));
    for (TQxSkinListe* l : {Champs->ListeOrigine, Champs->ListeDestination})
        l->SetScrollBars(TScrollStyle::ssVertical);

    GroupBoxOption = BoiteColonnes(zone, "FicExporOption", 8, 202, LargeurGauche, 122);
    ChampsPremiereLigne = CaseColonnes(GroupBoxOption, "FicExporChampsPremiereLigne", 10, 20, LargeurGauche - 20);
    CheckBoxNomsComplets =
        CaseColonnes(GroupBoxOption, "FicExporNomCompletGroupesEtParties", 10, 44, LargeurGauche - 20);
    CreerSeparateurRessource("FicExporSepRessource", QRect(10, 72, LargeurGauche - 70, 20),
                             QPoint(LargeurGauche - 50, 70), 40);

    GroupBoxType = BoiteColonnes(zone, "FicExporSelTypeExport", XDroite, 202, LargeurDroite, 122);
    // Group 0 holds the formats and group 1 the separators. They share one box, and the group
    // number is what lets a format and a separator be checked at the same time.
    const auto radio = [this](const char* cle, int32_t groupe, int32_t x, int32_t y, int32_t l) {
        return RadioColonnes(GroupBoxType, cle, QRect(x, y, l, 20), groupe);
    };
    RadioExpDbase = radio("FicExportFormatDBASE", 0, 10, 18, LargeurDroite - 20);
    RadioExpTXT = radio("FicExportFormatTEXTESeparateur", 0, 10, 38, LargeurDroite - 20);
    SelTab = radio("FicExporSelTab", 1, 28, 58, 100);
    SelPointVirgule = radio("FicExporSelPointVirgule", 1, 130, 58, 110);
    SelVirgule = radio("FicExporSelVirgule", 1, 242, 58, 90);
    SelEspace = radio("FicExporSelEspace", 1, 28, 78, 100);
    SelAutre = radio("FicExporSelAutre", 1, 130, 78, 70);
    EditAutre = SaisieColonnes(GroupBoxType, "EditAutre", 202, 77, 30);
    EditAutre->setMaxLength(1);
    RadioExpTXTFixe = radio("FicExportFormatTEXTEFixe", 0, 10, 98, LargeurDroite - 20);
    // As designed: text with a tab; showing checks what the options say.
    RadioExpTXT->CocherSansNotification(true);
    SelTab->CocherSansNotification(true);

    GroupBoxVisualisation = BoiteColonnes(zone, "FicExporVisualisation", 8, 332, Largeur - 16, 150);
    AffListe = new TQxSkinListe(GroupBoxVisualisation);
    AffListe->setObjectName(QStringLiteral("AffListe"));
    AffListe->setGeometry(8, 18, Largeur - 32, 124);
    {
        // With no fixed row or column, row r of this list is simply line r of FLignes.
        TVokStringList* l = AffListe->Liste();
        l->SetDefaultRowHeight(16);
        l->SetFixedCols(0);
        l->SetFixedRows(0);
        l->SetVokOptions(SansSelection);
        AffListe->LibelleExtraction().SetVisible(false);
        AffListe->LibelleSelection().SetVisible(false);
        AffListe->SupprimerColonnes();
        // The cells hold no text: the drawing function takes it from FLignes at each painting.
        // Changing the preview therefore means changing FLignes and then the row count, as
        // AfficherVisualisation does. The name "1" is also the one it uses to widen the column.
        AffListe->AjouterColonne(
            "1", AffListe->width() - TQxSkinListe::LargeurAscenseur(), nullptr, nullptr,
            [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                const int32_t r = ligne - liste->FixedRows();
                // FLignes is emptied or replaced before the row count follows, so a painting may
                // ask for a row that no longer has a line.
                if (p == nullptr || r < 0 || static_cast<size_t>(r) >= FLignes.size())
                    return;
                DessinerTexteCellule(*p, rect, 5, 2, QString::fromStdString(FLignes[static_cast<size_t>(r)]),
                                     DT_LEFT | DT_SINGLELINE);
            },
            nullptr, "");
        AffListe->InitialiserLignes(0, 0, 0);
    }

    GoExport = BoutonColonnes(zone, "FicExporGoExport", Largeur - 300, 486);
    BoutonVoir = BoutonColonnes(zone, "FicExporBoutonVoir", Largeur - 200, 486);
    CreerBoutonFermer(zone, "FicExporBtnFermer", Largeur, 486);

    // Data row r of a list shows element r of its side, the number of a declared column from 1.
    const auto acceder = [this](const TListeCardinaux& elements) {
        // The list of elements is captured by reference because it is refilled at each change of
        // kind; a copy would stay as it was here. Row 0 is the heading. If the first element is 3,
        // row 1 sets FColonneCourante to 2, the index from 0 that the cell drawing expects.
        return [this, &elements](QObject*, TListCoord c) {
            const int32_t r = c.Y;
            if (r < 1 || static_cast<uint32_t>(r) > elements.Nombre)
                return false;
            FColonneCourante = static_cast<int32_t>(elements.Elements[r - 1]) - 1;
            return true;
        };
    };
    Champs->SurAccederAuPremierOrigine = acceder(Champs->ElementsOrigine);
    // The row comes from the coordinate itself and not from the previous row, so moving on can use
    // the same function as going to the first.
    Champs->SurAvancerOrigine = Champs->SurAccederAuPremierOrigine;
    Champs->SurAccederAuPremierDestination = acceder(Champs->ElementsDestination);
    Champs->SurAvancerDestination = Champs->SurAccederAuPremierDestination;
    const auto titre = [](const char* cle) {
        // Only the pointer to the key is captured, which is enough because the keys passed below
        // are string literals. The title is translated at each drawing.
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerTexteCellule(*p, rect, 2, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
        };
    };
    // Draws the column that the access function above left in FColonneCourante, whichever list is
    // painted. The range test matters after a change of kind: an index left by a kind with ten
    // columns means nothing for one with six.
    const auto cellule = [this](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        if (p == nullptr || !FExportation || FColonneCourante < 0 || FColonneCourante >= FExportation->NombreColonnes())
            return;
        const std::string libelle = FExportation->LibelleColonne(FExportation->NomColonne(FColonneCourante));
        DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(libelle), DT_LEFT | DT_SINGLELINE);
    };
    for (bool droite : {false, true}) {
        TQxSkinListe* l = droite ? Champs->ListeDestination : Champs->ListeOrigine;
        // This fixed heading row is the reason the access function counts data rows from 1.
        l->Liste()->SetFixedRows(1);
        l->AjouterColonne(droite ? "AExporter" : "Dispo", 140, titre(droite ? "FicExporAExporter" : "FicExporDisponibles"),
                          nullptr, cellule, nullptr, "");
    }
    // "Tous >" starts again from every column in declaration order, not the panel's append.
    Champs->BtnTous->OnClick = [this](QObject*) { BtnTousClick(); };
    Champs->OnListeChange = [this](QObject*) { MettreAJourBoutons(); };
    Champs->SurSelectionOrigine = [this](QObject*) { MettreAJourBoutons(); };
    Champs->SurSelectionDestination = [this](QObject*) { MettreAJourBoutons(); };

    // SelectionnerExport raises FDansChoix while it moves the selection, so only a choice made in
    // the list itself arrives here. Code that selects a kind must call ChoixItemsChange on its
    // own.
    connect(ChoixItems, &QComboBox::currentIndexChanged, this, [this] {
        if (!FDansChoix)
            ChoixItemsChange();
    });
    // RemplirPeriodes refills this list with its signals blocked; otherwise clearing it would
    // reset FPeriode and FSemaines before they could be found again.
    connect(ComboChoixPeriode, &QComboBox::currentIndexChanged, this, [this] { ComboChoixPeriodeExportChange(); });
    for (TQxSkinRadioButton* r : {RadioExpDbase, RadioExpTXT, RadioExpTXTFixe})
        r->OnClick = [this, r](QObject*) { ChoixExportClick(r); };
    for (TQxSkinRadioButton* r : {SelTab, SelPointVirgule, SelVirgule, SelEspace, SelAutre})
        r->OnClick = [this, r](QObject*) { ChoixSeparateurClick(r); };
    // The signal textEdited reports typing only, so the "?" that the code puts in the field does
    // not come back as a choice of the user.
    connect(EditAutre, &QLineEdit::textEdited, this, [this] { EditAutreChange(); });
    connect(EditAutre, &QLineEdit::editingFinished, this, [this] { EditAutreChange(); });
    connect(EditSepRessource, &QLineEdit::textChanged, this, [this] { EditSepRessourceChange(); });
    ChampsPremiereLigne->OnClick = [this](QObject*) {
        FAvecEntete = ChampsPremiereLigne->Checked();
        // The shown lines were made with the former option, so they are removed. They are not made
        // again until the preview button is clicked.
        AfficherVisualisation(true);
    };
    CheckBoxNomsComplets->OnClick = [this](QObject*) {
        FNomsComplets = CheckBoxNomsComplets->Checked();
        AfficherVisualisation(true);
    };
    BtnParcourir->OnClick = [this](QObject*) { BtnParcourirClick(); };
    BoutonVoir->OnClick = [this](QObject*) { BoutonVoirClick(); };
    GoExport->OnClick = [this](QObject*) { GoExportClick(); };
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };

    RemplirChoixExports();
    // The two period tables: those of the first calendar, then of the second, when the base has them.
    const uint32_t calendriers = NombreCalendriers();
    // Table n - 1 receives the periods of calendar n. A missing calendar leaves its table empty,
    // which the loops over FPeriodes accept without a special case.
    for (uint32_t n = 1; n <= 2; ++n) {
        const uint32_t calendrier = calendriers >= n ? CalendrierDuRang(n) : 0;
        if (calendrier == 0)
            continue;
        std::vector<uint32_t> periodes;
        TListeCardinaux liste{};
        ListerPeriodesCalendrier(calendrier, false, liste);
        // The numbers are copied out so that the list can be freed at once, before the calls that
        // fetch each label and its weeks.
        periodes.assign(liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
        for (uint32_t p : periodes)
            FPeriodes[n - 1].push_back({LibellePeriode(p), DomaineSemainesPeriode(p), p});
        // Sorted by first week, and for the same first week the longer period comes first: weeks 1
        // to 52, then 1 to 26, then 27 to 52. Being stable, the sort leaves periods that tie on
        // both in the order the calendar gave them.
        std::stable_sort(FPeriodes[n - 1].begin(), FPeriodes[n - 1].end(),
                         [](const TLignePeriodeExport& a, const TLignePeriodeExport& b) {
                             const int32_t pa = TMethodesDomaine::PremiereSemaine(a.Semaines);
                             const int32_t pb = TMethodesDomaine::PremiereSemaine(b.Semaines);
                             return pa != pb ? pa < pb
                                             : TMethodesDomaine::NombreDeSemaines(a.Semaines) >
                                                   TMethodesDomaine::NombreDeSemaines(b.Semaines);
                         });
    }
    FPeriode = PeriodeCourante();
    FSemaines = FPeriode != 0 ? DomaineSemainesPeriode(FPeriode) : TypeDomaineHebdomadaire::DeA(1, 52);
    GroupBoxChoixPeriode->setVisible(calendriers >= 1);
    // Without the period group, what lies below it moves up into its place.
    if (calendriers < 1) {
        // With the positions given above this is 120 - 61 = 59 pixels.
        const int32_t ecart = GroupBoxFichier->y() - GroupBoxChoixPeriode->y();
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxFichier, GroupBoxOption, GroupBoxType,
                                                          GroupBoxVisualisation, GoExport, BoutonVoir, BtnFermer})
            w->move(w->x(), w->y() - ecart);
        // The columns box stands beside the hidden group and not below it, so it is shortened,
        // from 192 to 133 pixels, to stay level with the boxes that moved up.
        GroupBoxChamps->resize(GroupBoxChamps->width(), GroupBoxChamps->height() - ecart);
        Champs->resize(Champs->width(), Champs->height() - ecart);
        SetClientHeight(ClientHeight() - ecart);
    }
    RemplirPeriodes();
    MettreAJourOptions();
    MettreAJourBoutons();
}

TFicheExportationEnColonnes::~TFicheExportationEnColonnes() = default;

// Entry i of the combo box is always FExports[i], and ChoixItemsChange relies on it: the two must
// be filled together and in the same order. FExports keeps addresses of the family's members, so
// the family has to outlive the window.
void TFicheExportationEnColonnes::RemplirChoixExports()
{
    FExports.clear();
    const auto& vieScolaire = CrochetsDApresChargement().ModeVieScolaire;
    // A hook that is not set counts as a yes; the pupil export then depends only on the base's own
    // setting.
    const bool eleves = (!vieScolaire || vieScolaire()) && InfosBase().GestionEleves;
    for (const TMembreFamilleExports& m : FamilleExportsEnColonnes())
        if (std::string_view(m.NomSection) != "EXP_ELEV" || eleves)
            FExports.push_back(&m);
    // Clearing and filling would otherwise run ChoixItemsChange while the combo box and FExports
    // do not match yet.
    const QSignalBlocker bloque(ChoixItems);
    ChoixItems->clear();
    for (const TMembreFamilleExports* m : FExports)
        ChoixItems->addItem(TexteTraduit(m->CleTitre));
    ChoixItems->setCurrentIndex(-1);
    ChoixItems->setMaxVisibleItems(std::max<int>(1, static_cast<int>(FExports.size())));
}

// Only fills the fields; Preparation carries them to the controls. The defaults are set before the
// tree is read, so when there are no stored options the window starts with short names and
// delimited text.
void TFicheExportationEnColonnes::ChargerOptions(TProprietes* arbre)
{
    using namespace fic_export_colonnes;
    FNomsComplets = false;
    FCible = TClasseCible::Texte;
    const TProprietes* options = LireOptionsCommunes(arbre, '\0');
    if (options == nullptr)
        return;
    const TProprietes& o = *options;
    FNomsComplets = o.LireBooleen("EXPORTNOMSCOMPLETS", false);
    const std::string classe = o.LireChaine("CLASSSOURCEEXPORT", NomTexte);
    // The comparison ignores case, and a name that is neither of these two counts as delimited
    // text.
    FCible = MemeTexteSansCasse(classe, NomFixe)    ? TClasseCible::ColonnesFixes
             : MemeTexteSansCasse(classe, NomDBase) ? TClasseCible::DBase
                                                    : TClasseCible::Texte;
}

// Puts the loaded options into the controls, then selects a kind, then the format. The format
// comes last because the steps before it can change FCible and because it decides the extension of
// the proposed name.
void TFicheExportationEnColonnes::Preparation()
{
    using namespace fic_export_colonnes;
    // Kept aside because checking a separator radio below can run ChoixSeparateurClick, which
    // checks the text format, whose handler then sets FCible to text. Without the copy, a stored
    // DBase choice would be lost on opening.
    const TClasseCible cible = FCible;
    CheckBoxNomsComplets->CocherSansNotification(FNomsComplets);
    ChampsPremiereLigne->CocherSansNotification(FAvecEntete);
    AfficherSeparateurRessource();
    const char separateur = FSeparateur;
    TQxSkinRadioButton* radioSeparateur = separateur == '\t' ? SelTab
                                          : separateur == ' ' ? SelEspace
                                          : separateur == ',' ? SelVirgule
                                          : separateur == ';' ? SelPointVirgule
                                                              : SelAutre;
    // The field is filled before its radio is checked because ChoixSeparateurClick takes the
    // separator from the field. A separator that was never stored ('\0') is shown as "?".
    if (radioSeparateur == SelAutre) {
        const QSignalBlocker bloque(EditAutre);
        EditAutre->setText(separateur == '\0' ? QStringLiteral("?") : QString(QChar::fromLatin1(separateur)));
    }
    radioSeparateur->SetChecked(true);
    // Emptied so that ProposerNomFichier starts from the remembered folder and not from the one of
    // a former name.
    EditNomFichier->clear();

    // The first source that gives a section wins: the kind on display, then the two service lists,
    // then the last accepted kind, then the subjects. With genre 2 on display, for example, the
    // window opens on EXP_PROF whatever was exported last.
    std::string section = SectionDuGenre(GenreCourant());
    const auto& courant = CrochetsDesExportsServices().EstAffichageCourant;
    if (section.empty() && courant && courant("SERV", "DISCIPLINE", "LISTE"))
        section = TExportEnColonnesServicesParDiscipline::NomSectionDeClasse();
    if (section.empty() && courant && courant("SERV", "CLA", "LISTE"))
        section = TExportEnColonnesServicesParClasse::NomSectionDeClasse();
    if (section.empty())
        section = DerniereClasseExportChoisie();
    if (section.empty())
        section = "EXP_MAT";
    SelectionnerExport(section);
    // Selecting the entry above did not notify, so the export is created by this direct call. A
    // section that is not in the list gives index -1, and the window then opens without an export.
    ChoixItemsChange();

    TQxSkinRadioButton* format = cible == TClasseCible::DBase           ? RadioExpDbase
                                 : cible == TClasseCible::ColonnesFixes ? RadioExpTXTFixe
                                                                        : RadioExpTXT;
    // Checking a radio that is already checked changes nothing, so its handler is called directly
    // to set FCible and the file name again.
    if (format->Checked())
        ChoixExportClick(format);
    else
        format->SetChecked(true);
    MettreAJourBoutons();
}

// A section that is not in FExports, the empty one included, removes the selection. The export
// itself is left as it was: the caller has to refresh it.
void TFicheExportationEnColonnes::SelectionnerExport(const std::string& nomSection)
{
    int32_t index = -1;
    for (size_t i = 0; i < FExports.size(); ++i)
        if (nomSection == FExports[i]->NomSection)
            index = static_cast<int32_t>(i);
    FDansChoix = true;
    ChoixItems->setCurrentIndex(index);
    FDansChoix = false;
}

// The saved columns of a kind, or null without a settings tree or for an unknown section. Callers
// pass `creer` as false to read and true for a real export, so looking at a kind adds nothing to
// the settings.
TProprietes* TFicheExportationEnColonnes::ChoixSauve(const std::string& nomSection, bool creer)
{
    const TMembreFamilleExports* m = MembreFamilleExports(nomSection);
    if (FArbre == nullptr || m == nullptr)
        return nullptr;
    return SousArbreColonnes(*FArbre, fic_export_colonnes::NomClasse(*m), creer);
}

// Replaces the export by one of the selected kind and rebuilds what depends on it. A refused kind
// gives way to the last accepted one. If that one is refused too, its index equals the current
// one, the call is not repeated, and the window is left without a selection; the recursion
// therefore stops after one step.
void TFicheExportationEnColonnes::ChoixItemsChange()
{
    const int32_t index = ChoixItems->currentIndex();
    FExportation.reset();
    bool accepte = index < 0;
    if (index >= 0 && static_cast<size_t>(index) < FExports.size()) {
        const TMembreFamilleExports& m = *FExports[static_cast<size_t>(index)];
        FExportation = m.Creer(ChoixSauve(m.NomSection, false));
        std::string raison;
        accepte = FExportation->EstDisponible(raison);
        if (accepte) {
            // Recorded only after acceptance, so the fallback below never leads to a kind that has
            // not been accepted at least once.
            DerniereClasseExportChoisie() = m.NomSection;
        } else {
            // Dropped before the message is shown: the lists can be painted while it is open, and
            // their drawing code accepts a null export.
            FExportation.reset();
            if (!raison.empty())
                fic_export_colonnes::Informer(raison, GenreMessage::Alerte);
            SelectionnerExport(DerniereClasseExportChoisie());
            if (ChoixItems->currentIndex() >= 0 && ChoixItems->currentIndex() != index) {
                ChoixItemsChange();
                return;
            }
            SelectionnerExport(std::string());
        }
    }
    // The period list comes first because its entries depend on the new export.
    // RemplirListesChamps must come before MettreAJourBoutons, which counts the chosen columns.
    RemplirPeriodes();
    MettreAJourOptions();
    RemplirListesChamps();
    AfficherVisualisation(true);
    MettreAJourBoutons();
}

bool TFicheExportationEnColonnes::UtilisePeriode() const
{
    // What counts is that the entry exists, whatever its value: a kind declares in its options
    // that it works on a period.
    return FExportation && FExportation->Options.Existe("NUMEROPERIODE");
}

void TFicheExportationEnColonnes::MettreAJourOptions()
{
    ComboChoixPeriode->setEnabled(UtilisePeriode());
    CheckBoxNomsComplets->setEnabled(FExportation && FExportation->Options.Existe("NOMSCOMPLETS"));
    ProposerNomFichier();
}

// Proposes a path from the folder, the section and the format: EXP_PROF gives EXP_PROF.DBF for
// DBase and EXP_PROF.TXT for both text formats. The folder in the field is kept when it has one,
// but the name is replaced at each change of kind or format, even one typed by hand.
void TFicheExportationEnColonnes::ProposerNomFichier()
{
    if (!FExportation)
        return;
    std::string dossier = DossierDuFichierColonnes(EditNomFichier->text().toStdString());
    if (dossier.empty())
        dossier = FCheminParDefaut;
    if (dossier.empty())
        dossier = DossierDuFichierColonnes(LireBaseMemorisee(1));
    const std::string nom = FExportation->NomSection() + (RadioExpDbase->Checked() ? ".DBF" : ".TXT");
    const std::string chemin = dossier.empty() ? nom : (std::filesystem::path(dossier) / nom).string();
    EditNomFichier->setText(QString::fromStdString(chemin));
}

// The lists hold column numbers from 1, not names. Chosen columns go to the right in their saved
// order, the others to the left in declaration order. With columns A, B, C and the saved choice C,
// X, A, the right side receives 3 and 1 and the left side 2; X, which the kind does not have, is
// skipped.
void TFicheExportationEnColonnes::RemplirListesChamps()
{
    TQxSkinTransfert* t = Champs;
    ReinitialiserListeCardinaux(t->ElementsOrigine);
    ReinitialiserListeCardinaux(t->ElementsDestination);
    if (FExportation) {
        std::vector<std::string> choisies;
        FExportation->LireColonnesChoisies(choisies);
        const auto indice = [this](const std::string& nom) {
            for (int32_t i = 0; i < FExportation->NombreColonnes(); ++i)
                if (FExportation->NomColonne(i) == nom)
                    return i;
            return -1;
        };
        for (const std::string& nom : choisies)
            if (const int32_t i = indice(nom); i >= 0)
                t->AjouterElement(static_cast<uint32_t>(i + 1), true);
        for (int32_t i = 0; i < FExportation->NombreColonnes(); ++i)
            if (std::find(choisies.begin(), choisies.end(), FExportation->NomColonne(i)) == choisies.end())
                t->AjouterElement(static_cast<uint32_t>(i + 1), false);
    }
    // The selected rows belonged to the former contents and would now point at other columns.
    for (TQxSkinListe* l : {t->ListeOrigine, t->ListeDestination})
        l->Liste()->ViderSelection();
    t->Actualiser();
}

// The reverse of RemplirListesChamps: element 3 becomes the name of column index 2. The order on
// the right is the order of the export. The numbers mean something only for the export they were
// filled from, so the lists must be refilled whenever FExportation changes.
std::vector<std::string> TFicheExportationEnColonnes::NomsChoisis() const
{
    std::vector<std::string> noms;
    if (!FExportation)
        return noms;
    for (uint32_t i = 0; i < Champs->ElementsDestination.Nombre; ++i)
        noms.push_back(FExportation->NomColonne(static_cast<int32_t>(Champs->ElementsDestination.Elements[i]) - 1));
    return noms;
}

void TFicheExportationEnColonnes::BtnTousClick()
{
    if (!FExportation)
        return;
    std::vector<std::string> toutes;
    for (int32_t i = 0; i < FExportation->NombreColonnes(); ++i)
        toutes.push_back(FExportation->NomColonne(i));
    // The lists are rebuilt from the export's own choice, so the choice is set there first. This
    // also drops any order the user had given to the right side.
    FExportation->FixerColonnesChoisies(toutes);
    RemplirListesChamps();
    MettreAJourBoutons();
}

// A missing period does not disable the buttons: VerifierPeriode reports it at the click, where it
// can say what to choose.
void TFicheExportationEnColonnes::MettreAJourBoutons()
{
    const bool choisies = FExportation && Champs->ElementsDestination.Nombre > 0;
    GoExport->setEnabled(choisies);
    BoutonVoir->setEnabled(choisies);
}

void TFicheExportationEnColonnes::ChoixExportClick(TQxSkinRadioButton* radio)
{
    ChampsPremiereLigne->setEnabled(true);
    if (radio == RadioExpDbase) {
        FCible = TClasseCible::DBase;
        // In DBase the titles become field names, so a line of titles has no meaning. FAvecEntete
        // is not changed and applies again on return to a text format.
        ChampsPremiereLigne->setEnabled(false);
    } else if (radio == RadioExpTXTFixe) {
        FCible = TClasseCible::ColonnesFixes;
    } else {
        FCible = TClasseCible::Texte;
    }
    ProposerNomFichier();
    AfficherVisualisation(true);
}

void TFicheExportationEnColonnes::ChoixSeparateurClick(TQxSkinRadioButton* radio)
{
    // A separator belongs to the text format.
    if (!RadioExpTXT->Checked())
        RadioExpTXT->SetChecked(true);
    if (radio == SelTab)
        FSeparateur = '\t';
    else if (radio == SelPointVirgule)
        FSeparateur = ';';
    else if (radio == SelVirgule)
        FSeparateur = ',';
    else if (radio == SelEspace)
        FSeparateur = ' ';
    else {
        const std::string texte = EditAutre->text().toStdString();
        if (texte.empty()) {
            // An empty field still needs a separator: "?" stands in and is shown, and the focus
            // goes to the field so that the user can replace it.
            FSeparateur = '?';
            const QSignalBlocker bloque(EditAutre);
            EditAutre->setText(QStringLiteral("?"));
            EditAutre->setFocus();
        } else {
            FSeparateur = texte[0];
        }
    }
    AfficherVisualisation(true);
}

// Typing a character selects "other" by itself. An emptied field makes the separator "?" without
// writing it into the field, which would get in the way of the next key; if another separator is
// checked, emptying the field changes nothing.
void TFicheExportationEnColonnes::EditAutreChange()
{
    const std::string texte = EditAutre->text().toStdString();
    if (!texte.empty()) {
        FSeparateur = texte[0];
        if (!SelAutre->Checked())
            SelAutre->SetChecked(true);
    } else if (SelAutre->Checked()) {
        FSeparateur = '?';
    }
    AfficherVisualisation(true);
}

void TFicheExportationEnColonnes::EditSepRessourceChange()
{
    // At most two characters, whole ones.
    const QString texte = EditSepRessource->text().left(2);
    FSeparateurRessource = texte.toStdString();
    AfficherVisualisation(true);
}

// For a kind that uses a period the entries are the periods alone. Otherwise entry 0 is the whole
// year and the periods follow from entry 1, under the same text. ComboChoixPeriodeExportChange
// counts in the same way, so the two must change together.
void TFicheExportationEnColonnes::RemplirPeriodes()
{
    const QSignalBlocker bloque(ComboChoixPeriode);
    ComboChoixPeriode->clear();
    ComboChoixPeriode->setPlaceholderText(TexteTraduit("FicExporChoisissezPeriode"));
    const bool utilise = UtilisePeriode();
    if (!utilise)
        ComboChoixPeriode->addItem(TexteTraduit("FicExportAnneeComplete"));
    for (const auto& table : FPeriodes)
        for (const TLignePeriodeExport& ligne : table)
            ComboChoixPeriode->addItem(utilise ? QString::fromStdString(ligne.Libelle)
                                               : TexteTraduit("FicExportAnneeComplete"));
    int32_t index = -1;
    if (EstDomaineAnneeComplete(FSemaines)) {
        // With the whole year as current choice, a kind that needs a period gets no selection: the
        // list shows its prompt, and VerifierPeriode stops a run until a period is chosen.
        index = utilise ? -1 : 0;
    } else {
        int32_t rang = utilise ? 0 : 1;
        for (const auto& table : FPeriodes)
            for (const TLignePeriodeExport& ligne : table) {
                // Weeks and period number must both match, because periods of two calendars can
                // cover the same weeks. The test on `index` keeps the first match.
                if (index < 0 && ligne.Semaines == FSemaines && ligne.Periode == FPeriode)
                    index = rang;
                ++rang;
            }
    }
    ComboChoixPeriode->setCurrentIndex(index);
}

// Starts from the whole year and replaces it only when the chosen rank meets a period, so no
// selection, or entry 0 of a kind without period, leaves the whole year. The rank runs on over
// both tables: with three periods in the first, rank 3 is the first period of the second for a
// kind that uses one.
void TFicheExportationEnColonnes::ComboChoixPeriodeExportChange()
{
    FPeriode = PeriodeDIdent(IdentPeriodeAnneeComplete());
    FSemaines = TypeDomaineHebdomadaire::DeA(1, 52);
    int32_t rang = UtilisePeriode() ? 0 : 1;
    const int32_t choisi = ComboChoixPeriode->currentIndex();
    for (const auto& table : FPeriodes)
        for (const TLignePeriodeExport& ligne : table) {
            if (rang == choisi) {
                FPeriode = ligne.Periode;
                FSemaines = ligne.Semaines;
            }
            ++rang;
        }
    MettreAJourBoutons();
}

bool TFicheExportationEnColonnes::VerifierPeriode()
{
    // A hidden group means that there is no calendar, so nothing could be chosen and the run goes
    // on. The test is isHidden and not isVisible, since the latter also depends on the window
    // being shown.
    if (UtilisePeriode() && ComboChoixPeriode->currentIndex() < 0 && !GroupBoxChoixPeriode->isHidden()) {
        fic_export_colonnes::Informer(TraduireCle("FicExportChoisirPeriode"), 0);
        return false;
    }
    return true;
}

// Writes only the options the export already has, so a kind never receives one it did not declare.
// It needs an export, which both click handlers check before they start a run.
void TFicheExportationEnColonnes::TransmettreOptions()
{
    TProprietes& o = FExportation->Options;
    if (o.Existe("NOMSCOMPLETS"))
        o.Remplacer("NOMSCOMPLETS", ValeurBooleen(FNomsComplets));
    if (o.Existe("SEPARATEURRESSOURCE"))
        o.Remplacer("SEPARATEURRESSOURCE", ValeurChaine(FSeparateurRessource));
    if (o.Existe("NUMEROPERIODE")) {
        // The export receives the period's identifier and not the number held in FPeriode; 0, for
        // no period, becomes the identifier of the whole year.
        const uint32_t ident = FPeriode != 0 ? IdentDePeriode(FPeriode) : IdentPeriodeAnneeComplete();
        o.Remplacer("NUMEROPERIODE", ValeurCardinal(ident));
    }
}

// The target works on the caller's stream without owning it, so the stream must outlive it. The
// preview of a DBase export is made with the fixed-width text target, because a DBase file cannot
// be shown as lines.
std::unique_ptr<TSourceExport> TFicheExportationEnColonnes::CreerCible(TStream& flux, bool pourVisualisation)
{
    if (FCible == TClasseCible::Texte) {
        // A tab would not show in the preview.
        const char separateur = pourVisualisation && FSeparateur == '\t' ? '>' : FSeparateur;
        auto cible = std::make_unique<TSourceExportTxtConfigurationExterne>(flux, separateur);
        cible->AvecTitres = FAvecEntete;
        return cible;
    }
    if (FCible == TClasseCible::ColonnesFixes || pourVisualisation) {
        auto cible = std::make_unique<TSourceExportTxtColonnesFixesConfigurationExterne>(flux);
        // A DBase preview always has its titles, whatever the disabled check box says, since the
        // file itself names its fields by them.
        cible->AvecTitres = FCible == TClasseCible::DBase || FAvecEntete;
        return cible;
    }
    return std::make_unique<TSourceExportDBaseConfigurationExterne>(flux);
}

// With true the preview is emptied, as after any change of option; with false the lines just put
// in FLignes are shown.
void TFicheExportationEnColonnes::AfficherVisualisation(bool reinitialiser)
{
    if (reinitialiser) {
        FLignes.clear();
    } else {
        // The column widens to the longest line, never narrows.
        int32_t longueur = 0;
        for (const std::string& ligne : FLignes)
            longueur = std::max<int32_t>(longueur, static_cast<int32_t>(QString::fromStdString(ligne).size()));
        // The width of a "W" for each character is a generous estimate that avoids measuring each
        // line: 80 characters at 12 pixels ask for 960.
        const int32_t largeur = longueur * QFontMetrics(AffListe->Liste()->font()).horizontalAdvance(QLatin1Char('W'));
        if (largeur > AffListe->LargeurColonneNommee("1"))
            AffListe->AffecterLargeurColonneNommee("1", largeur);
    }
    AffListe->InitialiserLignes(static_cast<int32_t>(FLignes.size()), 0, 0);
    AffListe->Liste()->update();
}

namespace fic_export_colonnes {

// Splits at CR LF only, so a lone LF inside a value stays in its line. For "a", CR LF, "b", the
// first turn takes "a" and goes on at 3, the second takes "b" up to the end. A closing CR LF adds
// no empty line, since the loop then starts at the end of the text.
std::vector<std::string> LignesDuFlux(const TMemoryStream& flux)
{
    const std::string texte(flux.Octets().begin(), flux.Octets().end());
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = texte.size();
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return lignes;
}

// The progress window of a run, shown while it lives and hidden on every path, before any message box
// (the window takes the input of the others while shown).
class TProgressionExport {
public:
    TProgressionExport() : FPatience(CreerPatience(std::string(), QxPOPourcentageProgression))
    {
        FPatience->Afficher();
        // Waiting until the window is really displayed is something only this class offers;
        // another implementation of the interface is just shown.
        if (auto* fenetre = dynamic_cast<TQxCustomPatience*>(FPatience.get()))
            fenetre->AttendreAffichage();
    }
    ~TProgressionExport() { FPatience->Masquer(); }
    // A copy would share the window and hide it as soon as the first of the two objects was
    // destroyed.
    TProgressionExport(const TProgressionExport&) = delete;
    TProgressionExport& operator=(const TProgressionExport&) = delete;
    IPatience* Interface() const { return FPatience.get(); }

private:
    std::shared_ptr<IPatience> FPatience;
};

// The message of a failure, followed by the lines of its report when it is an import or export
// report, one per line; other exceptions give their message alone.
std::string TexteEchec(const Exception& e)
{
    std::string texte = e.Message;
    if (const auto* rapport = dynamic_cast<const ERapportErreurImportExport*>(&e))
        for (const std::string& ligne : rapport->Lignes)
            texte += "\n" + ligne;
    return texte;
}

} // namespace fic_export_colonnes

// Runs the export into the given stream and tells the user of a failure itself, so callers just
// stop on false. On failure the stream may hold part of the output and must not be used. The
// columns and options are passed on before the run, because Exporter works from what the export
// object holds.
bool TFicheExportationEnColonnes::ExporterDans(TStream& flux, bool pourVisualisation)
{
    using namespace fic_export_colonnes;
    try {
        std::unique_ptr<TSourceExport> cible = CreerCible(flux, pourVisualisation);
        FExportation->FixerColonnesChoisies(NomsChoisis());
        TransmettreOptions();
        // Declared inside the try block so that unwinding destroys it, and hides the window,
        // before the handler shows its message.
        const TProgressionExport progression;
        // A preview passes no place to save, so looking at a result does not change the columns
        // remembered for the kind.
        FExportation->Exporter(*cible, progression.Interface(),
                               pourVisualisation ? nullptr : ChoixSauve(FExportation->NomSection(), true));
    } catch (const Exception& echec) {
        Informer(TexteEchec(echec), GenreMessage::Alerte);
        return false;
    }
    return true;
}

void TFicheExportationEnColonnes::BoutonVoirClick()
{
    using namespace fic_export_colonnes;
    if (!FExportation || !VerifierPeriode())
        return;
    TMemoryStream flux;
    if (!ExporterDans(flux, true))
        return;
    // Replaced only after a successful run: a failed preview leaves the lines shown before.
    FLignes = LignesDuFlux(flux);
    AfficherVisualisation(false);
}

void TFicheExportationEnColonnes::GoExportClick()
{
    using namespace fic_export_colonnes;
    if (!FExportation || !VerifierPeriode())
        return;
    const std::string fichier = EditNomFichier->text().toStdString();
    std::error_code e;
    // Asked before the export runs, so that a refusal costs no waiting. With the error code, a
    // path that cannot be examined counts as not existing instead of throwing; the write below
    // then reports the problem.
    if (fs::exists(fs::path(fichier), e) &&
        AfficherMessage(true, TraduireCleFormat("FicExporUnFichierExisteDeja", {"\r\n"}), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    // The whole file is made in memory and then put in place: a failed export leaves the previous file whole.
    TMemoryStream flux;
    if (!ExporterDans(flux, false))
        return;
    OptionsEcriture options;
    options.Sauvegarder = false;
    // The bytes are viewed, not copied, so `flux` must live until the write is done. The length is
    // given because a DBase file may contain NUL bytes, at which a plain C string would end.
    const std::string_view octets(reinterpret_cast<const char*>(flux.Octets().data()), flux.Octets().size());
    if (fichier.empty() || !EcrireFichierSur(fs::path(fichier), octets, options)) {
        Informer(TraduireCleFormat("FicExporEcritureImpossible_S", {fichier}), GenreMessage::Alerte);
        return;
    }
    std::string texte = TraduireCle("FicExporExportTermine");
    for (const std::string& remarque : FExportation->Remarques)
        texte += "\n" + remarque;
    Informer(texte, 3);
    // Changed only after a successful write, so a path that could not be written never becomes the
    // default folder.
    FCheminParDefaut = DossierDuFichierColonnes(fichier);
}

void TFicheExportationEnColonnes::BtnParcourirClick()
{
    if (EditNomFichier->text().isEmpty())
        ProposerNomFichier();
    const QString texte = TexteTraduit("FicExportFichiersTexte");
    const QString dbase = TexteTraduit("FicExportFichiersDBase");
    const QString tous = TexteTraduit("FicExportTousLesFichiers");
    // The filter of the current format is put first in the list; ";;" is the mark Qt expects
    // between two filters.
    const QString filtres = RadioExpDbase->Checked() ? dbase + QStringLiteral(";;") + texte + QStringLiteral(";;") + tous
                                                     : texte + QStringLiteral(";;") + dbase + QStringLiteral(";;") + tous;
    QString fichier = EditNomFichier->text();
    // `fichier` carries the current name in and the chosen one out; when nothing is chosen the
    // field keeps its text.
    if (EnregistrerFichier(this, TexteTraduit("FicExporFichierPourLExport"), filtres, fichier))
        EditNomFichier->setText(fichier);
}

// The options are stored here and nowhere else in this window, under the names ChargerOptions
// reads. The columns of each kind are not part of them: ChoixSauve keeps those in other branches
// of the tree, which replacing OPTIONS leaves alone.
void TFicheExportationEnColonnes::BtnFermerClick()
{
    using namespace fic_export_colonnes;
    if (FArbre != nullptr) {
        // Not deleted here: it is handed over to the tree through ValeurProprietes below.
        auto* options = new TProprietes();
        options->Ajouter("EXPORTNOMSCOMPLETS", ValeurBooleen(FNomsComplets));
        options->Ajouter("AVECENTETE", ValeurBooleen(FAvecEntete));
        EcrireCheminEtSeparateursColonnes(*options, FCheminParDefaut, FSeparateur, FSeparateurRessource);
        options->Ajouter("CLASSSOURCEEXPORT", ValeurChaine(FCible == TClasseCible::DBase           ? NomDBase
                                                           : FCible == TClasseCible::ColonnesFixes ? NomFixe
                                                                                                   : NomTexte));
        FArbre->Remplacer("OPTIONS", ValeurProprietes(options));
    }
    done(1);
}

// Registers a settings tree for one preference item through three functions: read, write and
// reset. `place` tells where the tree is held, so another window can register its own in the same
// way.
void InscrirePreferencesArbreColonnes(ItemPreferences item, std::unique_ptr<TProprietes>& (*place)())
{
    // The place is asked for again at each use, so the functions still reach the right tree if the
    // preferences replace the object that holds it.
    const auto arbre = [place]() -> TProprietes& { return ArbreColonnes(place()); };
    InscrireProprietairePreferences(
        item,
        {[arbre](TBinaryFormatterWithSize& flux) {
             TProprietes& lu = arbre();
             // A file written before this block existed holds the next items here: when the bytes are no
             // settings tree, the block counts as absent and the next items are read where they stand, so
             // the rest of the user's preferences is kept.
             const int64_t debut = flux.Flux().Position();
             bool ok = false;
             try {
                 ok = TSauvegardeurTLV::LireTLV(lu, flux.Flux()) == 0;
             } catch (const Exception&) {
                 ok = false;
             }
             if (!ok) {
                 // A failed reading may already have filled part of the tree, so it is emptied
                 // before the position is put back.
                 lu.Vider();
                 flux.Flux().SetPosition(debut);
             }
             // An absent or unreadable block is not reported as a failure, which is what lets the
             // reading of the preferences go on.
             return true;
         },
         [arbre](TBinaryFormatterWithSize& flux) {
             // A failure to write becomes a false result, so the exception does not leave the
             // function.
             try {
                 TSauvegardeurTLV::EcrireTLV(&arbre(), flux.Flux());
                 return true;
             } catch (const Exception&) {
                 return false;
             }
         },
         [arbre](bool) { arbre().Vider(); }});
}

void InscrirePreferencesExportColonnes()
{
    // The lambda captures nothing, which it must not do: only then does it convert to the plain
    // function pointer that `place` is.
    InscrirePreferencesArbreColonnes(ItemPreferences::OptionsExportColonnes,
                                     []() -> std::unique_ptr<TProprietes>& { return PreferencesUtilisateur().OptionsExportColonnes; });
}

namespace fic_export_colonnes {

// The same tree as the one registered above, so what the window stores in it on closing is what
// the preferences write out.
TProprietes& ArbrePreferences()
{
    return ArbreColonnes(PreferencesUtilisateur().OptionsExportColonnes);
}

} // namespace fic_export_colonnes

void InscrireExportationEnColonnes(std::function<void()>& exporter)
{
    VOK_UNITE_INSCRITE();
    using namespace fic_export_colonnes;
    // The window's settings tree goes with the user's preferences as a TLV block; a damaged block gives an
    // empty tree.
    InscrirePreferencesExportColonnes();
    // Each call opens a new window, whose options are loaded before exec. Only the tree and the
    // last chosen kind carry over from one opening to the next.
    exporter = [] {
        TFicheExportationEnColonnes fiche;
        fiche.ChargerOptions(&fic_export_colonnes::ArbrePreferences());
        fiche.exec();
    };
}
