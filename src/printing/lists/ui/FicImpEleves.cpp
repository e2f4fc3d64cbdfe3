/*
 * Gathers the students of the class or group list's rows, turns them into printed tables and draws
 * their cells. The panel's boxes feed FOptions; DisposerLignes gets the tables from Tableaux,
 * which takes rows and student numbers from Rangees and their texts from ElevesTries, and has them
 * cut into page lines. The column routines then draw the line FCourante points at, so student
 * texts are read before drawing, not during it. The student content and the sort orders are global
 * and shared with the list windows, so Tableaux puts the student window's rows back and
 * DisposerLignes has the current display refreshed.
 */
#include "printing/lists/ui/FicImpEleves.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <set>

namespace fic_imp_eleves {

namespace GE = GenreLigneEleves;
namespace C = ColonneEleve;
// Two separate numberings that must not be mixed: these two index InfosGenre for the selection
// counts, while the three below are the kinds ElevesDe compares and passes to the student walk.
constexpr uint8_t GenreAffichageClasses = 3, GenreAffichageGroupes = 5;
constexpr uint8_t GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3;
// The workgroup whose definitions title the columns.
constexpr uint8_t GroupeTravailTitres = 3;
// The student list's choice codes of the class and group contents: selection, extraction, all.
constexpr uint16_t ChoixSelection = 0x01, ChoixExtraction = 0x28, ChoixTout = 0x24;

// The one filter of printable columns: the chooser uses it through ColonneEleveProposee and
// RoutineColonne refuses what it rejects. A column added here also needs a text in ElevesTries and
// a case in DessinerCellule, whose default would print it as AutresOptions.
bool Indice(uint8_t indice)
{
    switch (indice) {
    case C::Nom:
    case C::Naissance:
    case C::Classe:
    case C::Option1:
    case C::Option2:
    case C::Option3:
    case C::AutresOptions: return true;
    default: return false;
    }
}

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Eleves;
    p.CleTitreFenetre = "FicImpElevesBarTitreFenetre";
    p.CleTitrePage = "FicImpElevesListeDesEleves";
    p.AvecOptions = false;
    p.LignesDisposees = true;
    p.Largeur = 583;
    p.Hauteur = 656;
    p.ColonneProposee = [](const std::string& nom) { return TFicheImpEleves::ColonneEleveProposee(nom); };
    return p;
}

// Selection wins over extraction, and neither means all: with both flags true the result is 0x01,
// with both false 0x24.
uint16_t Choix(bool selection, bool extraction)
{
    return selection ? ChoixSelection : extraction ? ChoixExtraction : ChoixTout;
}

// Fills a temporary content just to count its rows. The count is copied to n first because the
// content it comes from is freed before the return.
uint32_t NombreLignes(bool groupes, uint16_t choix)
{
    if (groupes) {
        TContenuListeGroupes contenu;
        RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupes, choix);
        const uint32_t n = NombreLignesGroupes(contenu);
        LibererContenuListeGroupes(contenu);
        return n;
    }
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, EtatTriListes().TriClasses, choix);
    const uint32_t n = NombreLignesClasses(contenu);
    LibererContenuListeClasses(contenu);
    return n;
}

// Appends the students of one resource. A group is opened into its components and each goes
// through this method again with its own kind, so a group of one class and one part ends in two
// student walks. Numbers are added in the order of the walk, with no test for duplicates here.
void ElevesDe(uint8_t genre, uint32_t ressource, std::vector<uint32_t>& eleves)
{
    void* h = cadre::Handle(TableEleve);
    // Without the student table nothing is appended, and the row still prints with its heading.
    if (h == nullptr)
        return;
    if (genre == GenreGroupe) {
        ParcourirComposantesDuGroupe(
            ressource,
            [&](const TVisiteRessource& v) {
                ElevesDe(v.Genre, v.Ressource, eleves);
                return false;
            },
            nullptr);
        return;
    }
    // The walk moves the student table's current record, which the callback reads for its number,
    // so the caller's position is put under guard.
    XiPositionGuard garde(h);
    ParcourirElevesDeRessource(genre, ressource, [&] {
        eleves.push_back(XiNumeroCourant(h));
        return false;
    });
}

// A content row: its heading and its students.
struct TRangee {
    std::string Titre;
    std::vector<uint32_t> Eleves;
};

// The translated label, a space and the name: the heading printed above a row's table.
std::string Cle(const char* cle, const std::string& nom) { return TraduireCle(cle) + " " + nom; }

// Turns the list's rows into headings with student numbers, in list order. The group and class
// branches follow the same steps with different contents: copy the sort, fill, walk the positions,
// keep the rows wanted, free.
std::vector<TRangee> Rangees(bool groupes, bool selection, bool extraction, bool avecPartition)
{
    std::vector<TRangee> rangees;
    const uint16_t choix = Choix(selection, extraction);
    // The choice about part names comes down to the form given to NomPartie; group and class names
    // do not depend on it.
    const int32_t forme = avecPartition ? 1 : 0;
    if (groupes) {
        TEtatTriListes& tris = EtatTriListes();
        // The print sort is overwritten with the display's, so the rows print in the order seen on
        // screen. It is global state and keeps this value afterwards.
        tris.TriGroupesImpression = tris.TriGroupes;
        TContenuListeGroupes contenu;
        {
            // The inner block ends the guard before the content is freed below, so positions are
            // restored while the content still exists.
            GardePositionsGroupes garde;
            RemplirContenuListeGroupes(contenu, tris.TriGroupesImpression, choix);
            const uint32_t n = NombreLignesGroupes(contenu);
            // Positions count from 1 to n inclusive.
            for (uint32_t position = 1; position <= n; ++position) {
                LigneListeGroupes source{};
                // Two steps are needed: the first reads the row's data into source, the second
                // moves to the row, which the selection test below relies on as it is given no
                // position.
                if (!LigneGroupeALaPosition(contenu, position, source) || !AllerALigneGroupe(contenu, position))
                    continue;
                if (selection && !LigneDansSelectionGroupes(contenu))
                    continue;
                TRangee r;
                if (source.Sorte == SorteLigneGroupe::Groupe) {
                    // The group number is the low 16 bits of Code: 0x0003000C gives group 12. The
                    // same mask has to be used for the name and for the students.
                    r.Titre = Cle("FicAffPartiesElevesDuGroupe", groupes::NomGroupe(source.Code & 0xFFFF));
                    ElevesDe(GenreGroupe, source.Code & 0xFFFF, r.Eleves);
                } else if (source.Sorte == SorteLigneGroupe::Classe) {
                    r.Titre = Cle("FicAffPartiesElevesDeLaClasse", NomClasse(source.Classe));
                    ElevesDe(GenreClasse, source.Classe, r.Eleves);
                } else {
                    // Rows that are neither a group nor a class are taken as parts.
                    r.Titre = Cle("FicAffPartiesElevesDeLaComposante", NomPartie(source.Partie, forme));
                    ElevesDe(GenrePartie, source.Partie, r.Eleves);
                }
                // A row without students is kept too: it gets its own table in the
                // one-table-per-row mode, and it counts when Tableaux checks for a single row.
                rangees.push_back(std::move(r));
            }
        }
        LibererContenuListeGroupes(contenu);
        return rangees;
    }
    TEtatTriListes& tris = EtatTriListes();
    // Same copy as for the groups, on the class list's own sort.
    tris.TriClassesImpression = tris.TriClasses;
    TypeContenuListeClasses contenu;
    {
        GardePointeursClasses garde;
        RemplirContenuListeClasses(contenu, tris.TriClassesImpression, choix);
        const uint32_t n = NombreLignesClasses(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            LigneListeClasses source{};
            // Level rows are passed over, so they give no heading and do not count as a row in
            // Tableaux.
            if (!LigneClasseALaPosition(contenu, position, source) || source.Sorte == SorteLigneClasse::Niveau)
                continue;
            // The move to the row is made just for the selection test; the other choices work from
            // source alone.
            if (selection && (!AccederLigneClasse(contenu, position) || !LigneClasseDansSelection(contenu)))
                continue;
            // Element packs two numbers, the class in the low half and the part in the high half:
            // 0x00050012 is class 18, part 5.
            const uint32_t classe = source.Element & 0xFFFF, partie = source.Element >> 16;
            TRangee r;
            if (source.Sorte == SorteLigneClasse::Partie) {
                r.Titre = Cle("FicAffPartiesElevesDeLaPartie", NomPartie(partie, forme));
                ElevesDe(GenrePartie, partie, r.Eleves);
            } else {
                r.Titre = Cle("FicAffPartiesElevesDeLaClasse", NomClasse(classe));
                ElevesDe(GenreClasse, classe, r.Eleves);
            }
            rangees.push_back(std::move(r));
        }
    }
    LibererContenuListeClasses(contenu);
    return rangees;
}

// The students' texts in the order of the student print's first sort column.
std::vector<TEleveImp> ElevesTries(const std::vector<uint32_t>& eleves)
{
    std::vector<TEleveImp> textes;
    auto* e = cadre::Article<TEleve>(TableEleve);
    if (e == nullptr)
        return textes;
    // Each row reached below changes the current student, so the table's position is held under
    // guard until the texts are copied.
    XiPositionGuard garde(e);
    // This replaces the global student content, the one the student window displays. Whoever calls
    // this method must put that content back, as Tableaux does.
    RemplirContenuElevesDe(eleves, EtatTriListes().TriElevesImpression1, C::Bidon);
    const uint32_t n = NombreLignesEleves();
    for (uint32_t position = 1; position <= n; ++position) {
        // Makes the row's student current, which the text functions below depend on since they
        // take no student. A row that cannot be reached is left out of the table.
        if (!AccederLigneEleve(position))
            continue;
        // The values go in by position and are all strings, so a swap would compile and print
        // under the wrong heading: keep the order of TEleveImp's fields.
        textes.push_back({NomAffichageEleveCourant(), TexteColonneEleve(C::Naissance), TexteColonneEleve(C::Classe),
                          TexteColonneEleve(C::Option1), TexteColonneEleve(C::Option2), TexteColonneEleve(C::Option3),
                          TexteColonneEleve(C::AutresOptions)});
    }
    return textes;
}

// The short and long titles of a student column: the option columns by the number the student display gives
// them, the others from their definition in the workgroup; false when it has none.
bool Titres(uint8_t groupeTravail, uint8_t indice, std::string& court, std::string& long_)
{
    // The range test and the subtraction need Option1 to Option3 to be consecutive: Option2 reads
    // entry 1 of RangsOptions. These titles come from translations, so they do not need the
    // definitions table.
    if (indice >= C::Option1 && indice <= C::Option3) {
        const int64_t rang = TFicheAffEleves::RangsOptions()[size_t(indice - C::Option1)];
        long_ = TraduireCleFormat("FicLstSelectionOption_I", {rang});
        court = TraduireCleFormat("FicAffElevesCourtOption_I", {rang});
        return true;
    }
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return false;
    XiPositionGuard garde(t);
    // The search places the table on the definition found, and the two titles are then read from
    // that record; hence the guard above and the order of these lines.
    if (!ChercherDefinitionColonne(groupeTravail, GenreImpressionColonnes::Eleves,
                                   NomColonneDIndice(GenreImpressionColonnes::Eleves, indice)))
        return false;
    court = TitreCourtColonne(*t);
    long_ = TitreLongColonne(*t);
    return true;
}

} // namespace fic_imp_eleves
namespace fie = fic_imp_eleves;

// The current display is looked at once, here. The kind is then fixed for the life of the form,
// even if the display changes.
TFicheImpEleves::TFicheImpEleves(QWidget* owner)
    : TFicheImpEleves(DefinitionParGroupe(DefinitionsImpression().CleAffichageCourant()), owner)
{
}

TFicheImpEleves::TFicheImpEleves(bool parGroupe, QWidget* owner)
    : TFicheImpLignesDisposees(fie::Parametres(), owner), FParGroupe(parGroupe)
{
    // The box starts hidden and is handed out by CadreContenu. It belongs to the form and the
    // three check boxes belong to it, so Qt deletes them and the destructor has nothing to do.
    FGroupBoxOptions = new TQxSkinGroupBox(this);
    FGroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
    FGroupBoxOptions->resize(563, 80);
    FGroupBoxOptions->hide();
    FUnTableauParClasse = new TQxSkinCheckBox(FGroupBoxOptions);
    FUnTableauParClasse->setObjectName(QStringLiteral("UnTableauParClasse"));
    FUnTableauParClasse->setGeometry(10, 16, 500, 17);
    FUnTableauParPage = new TQxSkinCheckBox(FGroupBoxOptions);
    FUnTableauParPage->setObjectName(QStringLiteral("UnTableauParPage"));
    // Set further right than the first box, like the next one, because ActiverOptions makes both
    // depend on it.
    FUnTableauParPage->setGeometry(30, 36, 480, 17);
    FAvecPartition = new TQxSkinCheckBox(FGroupBoxOptions);
    FAvecPartition->setObjectName(QStringLiteral("CheckBoxAvecNomPartition"));
    FAvecPartition->setGeometry(30, 56, 480, 17);
    FUnTableauParClasse->OnClick = [this](QObject*) { UnTableauParClasseClick(); };
    FUnTableauParPage->OnClick = [this](QObject*) { UnTableauParPageClick(); };
    FAvecPartition->OnClick = [this](QObject*) { CheckBoxAvecNomPartitionClick(); };
}

TFicheImpEleves::~TFicheImpEleves() = default;

QWidget* TFicheImpEleves::CadreContenu() const { return FGroupBoxOptions; }

bool TFicheImpEleves::DefinitionParGroupe(const std::string& cle) { return cle == "VOK.GROUPE.ELEVE"; }

// Gives an empty text for a column without a definition, so its heading cell stays blank.
QString TFicheImpEleves::TitreChoix(uint8_t groupeTravail, const std::string& nomColonne, int32_t largeur,
                                    const QFontMetrics& metriques)
{
    std::string court, long_;
    if (!fie::Titres(groupeTravail, IndiceColonneEleves(nomColonne), court, long_))
        return {};
    const QString texte = QString::fromStdString(long_);
    // In a cell 100 pixels wide a long title of 92 pixels is kept, and one of 93 gives way to the
    // short title.
    return metriques.horizontalAdvance(texte) <= largeur - 8 ? texte : QString::fromStdString(court);
}

TRoutineDessinColonne TFicheImpEleves::RoutineTitreChoix()
{
    // The workgroup is read now and copied into the routine, so drawing does not go back to the
    // manager. The constant stands in while there is no manager.
    const uint8_t groupe = Gestionnaire() != nullptr ? Gestionnaire()->GroupeTravail() : fie::GroupeTravailTitres;
    return [groupe](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        // Row 0 is the heading row; the routine leaves the others alone.
        if (p == nullptr || ligne != 0)
            return;
        p->save();
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        // The column drawn counts from 0 and NomColonneVisible from 1, hence the + 1. The metrics
        // are those of the bold font set just above, so the fit is judged on the text as drawn.
        const QString texte = TitreChoix(groupe, std::string(l->NomColonneVisible(colonne + 1)), rect.width(), QFontMetrics(f));
        p->drawText(rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, texte);
        p->restore();
    };
}

bool TFicheImpEleves::ColonneEleveProposee(const std::string& nom) { return fie::Indice(IndiceColonneEleves(nom)); }

void TFicheImpEleves::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    const bool groupes = ParGroupe();
    // The selection count is kept ready in InfosGenre; the other two are found by filling the list
    // once for each choice. All three count list rows, not students.
    selection = int32_t(InfosGenre(groupes ? fie::GenreAffichageGroupes : fie::GenreAffichageClasses).Selection.Nombre);
    extraction = int32_t(fie::NombreLignes(groupes, fie::ChoixExtraction));
    tout = int32_t(fie::NombreLignes(groupes, fie::ChoixTout));
}

void TFicheImpEleves::ChargerOptionsFiche(TProprietes& p)
{
    FOptions.UnTableauParClasse = p.LireBooleen("UnTableauParClasseLocale", false);
    FOptions.UnTableauParPage = p.LireBooleen("UnTableauParPageLocale", false);
    FOptions.AvecPartition = p.LireBooleen("BAvecPartition", false);
    // From here on FOptions holds real values, and EnregistrerOptions may write them back.
    FOptionsLues = true;
    const bool groupes = ParGroupe();
    Imprimante()->SetA_Titre(
        TraduireCle(groupes ? "FicImpElevesListeDesElevesparGroupe" : "FicImpElevesListeDesElevesParClasse"));
    FUnTableauParClasse->SetCaption(
        TexteTraduit(groupes ? "FicImpElevesUnTableauParGroupe" : "FicImpElevesUnTableauParClasse"));
    FGroupBoxOptions->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpElevesOptions") + QStringLiteral(" "));
    FUnTableauParPage->SetCaption(TexteTraduit("FicImpElevesUnTableauParPage"));
    FAvecPartition->SetCaption(TexteTraduit("FicImpElevesAvecNomPartition"));
    FUnTableauParClasse->SetChecked(FOptions.UnTableauParClasse);
    FUnTableauParPage->SetChecked(FOptions.UnTableauParPage);
    FAvecPartition->SetChecked(FOptions.AvecPartition);
    // Called after FOptions is loaded, since the enabled state follows it.
    ActiverOptions();
}

// The two boxes are closed while a single table is printed, but their values stay in FOptions, so
// they come back when the first box is ticked again.
void TFicheImpEleves::ActiverOptions()
{
    FUnTableauParPage->setEnabled(FOptions.UnTableauParClasse);
    FAvecPartition->setEnabled(FOptions.UnTableauParClasse);
}

void TFicheImpEleves::UnTableauParClasseClick()
{
    FOptions.UnTableauParClasse = FUnTableauParClasse->Checked();
    ActiverOptions();
    // The option is stored before the column manager, when there is one, refills its transfer and
    // applies it, in that order.
    if (TGestionnaireColonnes* g = Gestionnaire()) {
        g->RemplirTransfert();
        g->AppliquerTransfert();
    }
}

void TFicheImpEleves::UnTableauParPageClick() { FOptions.UnTableauParPage = FUnTableauParPage->Checked(); }

void TFicheImpEleves::CheckBoxAvecNomPartitionClick() { FOptions.AvecPartition = FAvecPartition->Checked(); }

void TFicheImpEleves::EnregistrerOptions()
{
    TFicheImpLignesDisposees::EnregistrerOptions();
    // Without this test, a form closed before its options were read would save the initial false
    // values over the stored ones. The three keys must stay those ChargerOptionsFiche reads.
    if (!FOptionsLues)
        return;
    TProprietes& p = ProprietesOptions();
    p.Ajouter("UnTableauParClasseLocale", ValeurBooleen(FOptions.UnTableauParClasse));
    p.Ajouter("UnTableauParPageLocale", ValeurBooleen(FOptions.UnTableauParPage));
    p.Ajouter("BAvecPartition", ValeurBooleen(FOptions.AvecPartition));
}

std::vector<TTableauElevesImp> TFicheImpEleves::Tableaux(bool& enteteTotal) const
{
    std::vector<TTableauElevesImp> tableaux;
    enteteTotal = false;
    // The student list window's rows serve the print: they come back after it.
    const bool fenetre = LignesEleves != nullptr;
    const std::vector<uint32_t> lignesFenetre = fenetre ? ElevesDesLignes() : std::vector<uint32_t>();
    // The work fills tableaux and enteteTotal by reference and replaces the student content, so it
    // has to be over before the content is put back below.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] {
        const bool parClasse = FOptions.UnTableauParClasse;
        // Part names are asked for just in the one-table-per-row mode, whatever the box held
        // before it was disabled.
        const std::vector<fie::TRangee> rangees =
            fie::Rangees(ParGroupe(), Imprimante()->RessourceSelection(), Imprimante()->RessourceExtraction(),
                         parClasse && FOptions.AvecPartition);
        if (parClasse) {
            for (const fie::TRangee& r : rangees)
                tableaux.push_back({r.Titre, fie::ElevesTries(r.Eleves)});
            return;
        }
        // All rows are joined first and sorted together afterwards, so students of different
        // classes mix according to the sort.
        std::vector<uint32_t> tous;
        for (const fie::TRangee& r : rangees)
            tous.insert(tous.end(), r.Eleves.begin(), r.Eleves.end());
        // A single row lends its heading to the table and the flag is false. With three rows, or
        // none, the heading is empty and the flag is true; no row still gives one table, without
        // students.
        enteteTotal = rangees.size() != 1;
        tableaux.push_back({rangees.size() == 1 ? rangees.front().Titre : std::string(), fie::ElevesTries(tous)});
    });
    // The window's students are refilled under its own two sorts, not the print's. If there was no
    // content at the start, the one built here is freed; that state was noted before the tables
    // were made, as ElevesTries fills the content itself.
    if (fenetre)
        RemplirContenuElevesDe(lignesFenetre, EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    else
        LibererContenuEleves();
    return tableaux;
}

std::vector<TLigneEleves> TFicheImpEleves::DisposerLignes(uint32_t N)
{
    bool total = false;
    const std::vector<TTableauElevesImp> tableaux = Tableaux(total);
    // The list windows' print contents served the print: the current display shows its own again.
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
    return LignesElevesParClasse(N, tableaux, FOptions.UnTableauParClasse, FOptions.UnTableauParPage, total,
                        {TraduireCle("FicImpElevesSuite"), TraduireCle("FicImpElevesNombreDEleves")});
}

// The name is resolved to an index once, here, and a column outside the seven gets no routine.
// FCourante is read at each drawing, so one routine serves all the lines.
TDessinColonne TFicheImpEleves::RoutineColonne(const std::string& nomColonne)
{
    const uint8_t indice = IndiceColonneEleves(nomColonne);
    if (!fie::Indice(indice))
        return nullptr;
    return [this, indice](TQRVCLBande& bande, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
        // With no line read or no current line the cell is left untouched.
        if (!etat.LigneLue || FCourante == nullptr)
            return;
        canevas.save();
        DessinerCellule(bande, canevas, rect, indice);
        canevas.restore();
    };
}

void TFicheImpEleves::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint8_t indice)
{
    namespace F = FormatTexteBande;
    const TLigneEleves& l = *FCourante;
    switch (l.Genre) {
    case fie::GE::Entete: {
        // A line is drawn by one call per column. The Nom column draws the heading over the full
        // width and the others do nothing, otherwise it would be painted over several times.
        if (indice != fie::C::Nom)
            return;
        // Across the page, from its left margin.
        QRect r = rect;
        const TEtatRapportBande& rapport = bande.Rapport();
        r.setLeft(rapport.PixelX(TQRVCLBande::OrigineX));
        // QRect's right edge is inclusive, hence the - 1: if the printable area runs from pixel
        // 100 up to 900, the right edge is 899 and the width 800.
        r.setRight(rapport.PixelX(TQRVCLBande::OrigineX + rapport.LargeurImprimable) - 1);
        bande.DessinerCellule(canevas, r, QString::fromStdString(l.Textes.Nom), F::Gauche | F::CentreVertical | F::LigneSeule,
                              0, clWhite, true, false, clBlack, true);
        return;
    }
    case fie::GE::Titres: {
        std::string court, long_;
        if (!fie::Titres(fie::GroupeTravailTitres, indice, court, long_))
            return;
        // The heading font is set before the text is measured, or the fit would be judged with
        // another font.
        bande.AppliquerPolice(canevas, clBlack, true, false);
        // The cutting test gets a copy and its result alone is used: the heading is either the
        // whole long title or the short one, not a shortened long one.
        QString essai = QString::fromStdString(long_);
        const bool coupe = TQRVCLBande::TronquerTexte(essai, canevas, rect, QString());
        bande.DessinerCellule(canevas, rect, QString::fromStdString(coupe ? court : long_),
                              F::Centre | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes, clSilver, true, false,
                              clBlack, true);
        return;
    }
    case fie::GE::Eleve: {
        const TEleveImp& e = l.Textes;
        const std::string* texte = nullptr;
        switch (indice) {
        case fie::C::Nom: texte = &e.Nom; break;
        case fie::C::Naissance: texte = &e.Naissance; break;
        case fie::C::Classe: texte = &e.Classe; break;
        case fie::C::Option1: texte = &e.Option1; break;
        case fie::C::Option2: texte = &e.Option2; break;
        case fie::C::Option3: texte = &e.Option3; break;
        // The seventh column, the one value of the filter not named above.
        default: texte = &e.AutresOptions; break;
        }
        bande.DessinerCellule(canevas, rect, QString::fromStdString(*texte), F::Gauche | F::CentreVertical | F::LigneSeule,
                              BorduresBande::Toutes, clWhite, false, false, clBlack, true);
        return;
    }
    default:
        return;
    }
}
