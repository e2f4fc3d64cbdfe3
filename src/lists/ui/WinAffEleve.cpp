/*
 * Paints, edits and sorts the rows of the student lists and carries out the student commands of
 * the Edit menu. A grid row becomes a data row, then a student number, with 0 for none; painting
 * reads the record made current for that row, while entries hand the number to the student model's
 * own entry functions. An accepted entry raises pending sort bits in EtatTriListes() when its
 * column is a sort column, then asks for a refresh. The menu commands work on the selection kept
 * in InfosGenre(GenreElevesEl), which the window reads and writes. The hooks filled at the end by
 * InscrireWinAffEleveInterface tie these commands, the printing and the refresh to the rest of the
 * program.
 */
#include "lists/ui/WinAffEleve.h"

#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/calendar/SaisiesVOK.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Familles.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "printing/WinImpressionCommunVOK.h"
#include "settings/GenresFamilles.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// Starts at 3, both guardians, the value EcrireSelection puts back when the first student of a
// non-empty selection is among the rows.
uint8_t ChoixResponsablesEleve = 3;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_eleves_ui {

// Key of the students in InfosGenre. GenreFicheEleves and RemplirImpressionEl write the same 4
// literally, so the three must change together.
constexpr uint8_t GenreElevesEl = 4;

TEleve* EleveTable() { return cadre::Article<TEleve>(TableEleve); }

// The student of a grid row, 0 for the creation row or past the rows.
uint32_t EleveDeLaLigne(const TVokCustomList* liste, int32_t ligne)
{
    // 0 means no student everywhere below: the class, regime and family entries stop on it, while
    // the other entries accept it only together with the creation flag.
    return EstLigneCreationFicheListe(liste, ligne) ? 0 : EleveALaPosition(LigneDeDonneesFicheListe(liste, ligne));
}

void RefuserEl(const std::string& texte)
{
    QApplication::beep();
    AfficherMessage(true, texte, "", 1, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

// The refusal of an entry said to the user; true when the entry went through.
bool SignalerEl(ResultatSaisieEleve r, const std::string& valeur)
{
    // Only the three refusals named here stop an entry. Any other result, Fait included, counts as
    // gone through and shows nothing, so a new kind of refusal needs its own case.
    switch (r) {
    case ResultatSaisieEleve::Doublon: RefuserEl(TraduireCle("WinAffEleveDejaDansListe")); return false;
    case ResultatSaisieEleve::SexeInvalide: RefuserEl(valeur + " " + TraduireCle("WinAffEleveNEstPasValide")); return false;
    case ResultatSaisieEleve::DateInvalide:
        RefuserEl(valeur + " " + TraduireCle("WinAffEleveNEstPasDateValide"));
        return false;
    default: return true;
    }
}

// The text and colours come from the current record, not from arguments: the row is made current
// first, then TexteColonneEleve and EleveCourantAUneClasse answer for it.
void DessinerCelluleEl(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    TEleve* e = EleveTable();
    if (p == nullptr || e == nullptr)
        return;
    // Taken before AccederLigneEleve moves the student table, so a repaint in the middle of other
    // work leaves that table's cursor where it was.
    XiPositionGuard garde(e);
    if (LignesEleves == nullptr || !AccederLigneEleve(LigneDeDonneesFicheListe(liste, ligne)))
        return;
    XiPositionGuard gardeLignes(LignesEleves);
    namespace C = ColonneEleve;
    p->save();
    const bool selectionnee = (etat & gdSelected) != 0;
    // The column's background is filled on unselected rows only; on a selected row it would cover
    // the selection colour and leave white text on a light ground.
    if (!selectionnee && ModeleLignesEleves().FondListe(colonne, cadre::ModeConsultation()))
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    // Selection wins over red: a selected student without a class is written in white. Red
    // concerns the name column alone, for a student without a class or a row whose Rouge mark is
    // set.
    if (selectionnee)
        p->setPen(Qt::white);
    else if (colonne == C::Nom && (!EleveCourantAUneClasse() || LignesEleves->Rouge != 0))
        p->setPen(Qt::red);
    // A leaving date of 0 means none, hence the first test. A date equal to Today() is still
    // written upright; italics begin the day after.
    if (colonne == C::Nom && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < Today()) {
        QFont f = p->font();
        f.setItalic(true);
        p->setFont(f);
    }
    const std::string texte = TexteColonneEleve(colonne);
    DessinerTexteCellule(*p, rect, colonne == C::Famille ? 3 : 2, 2, QString::fromStdString(texte),
                         DT_LEFT | DT_SINGLELINE);
    p->restore();
}

// Shows the student being entered, held by EleveEnCreation(), so what is typed on the creation row
// stays visible before it becomes a row. The invitation text appears in the name column only,
// until a name is there; a birth date of 0 is left blank.
void DessinerCreationEl(TVokStringList* liste, uint8_t colonne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || cadre::ModeConsultation())
        return;
    const TEleve& b = EleveEnCreation();
    const std::string nom = cadre::LireTexte(&b, offsetof(TEleve, Nom), sizeof b.Nom);
    p->save();
    namespace C = ColonneEleve;
    if (colonne == C::Nom && nom.empty()) {
        EcrireLibelleCreation(*p, rect, 2, TexteTraduit("WinConstNouveau"));
    } else {
        std::string texte;
        if (colonne == C::Nom)
            texte = nom;
        else if (colonne == C::Prenom)
            texte = cadre::LireTexte(&b, offsetof(TEleve, Prenom), sizeof b.Prenom);
        else if (colonne == C::Naissance && b.Date > 0)
            texte = DateToStr(b.Date);
        DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
    }
    p->restore();
}

void DessinerTitreEl(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    std::string nom;
    // The painter comes back with its state already saved: nothing is saved here, yet both ways
    // out below call restore(). A new return placed after the null test must do the same.
    QPainter* p = PinceauDeTitre(liste, colonne, nom);
    if (p == nullptr)
        return;
    if (IndiceColonneEleves(nom) == ColonneEleve::Famille) {
        // Loaded at the first family title painted, then kept for the later ones. The text starts
        // after it: with an image 16 pixels wide, 4 + 16 = 20 pixels from the left edge.
        static const QImage crayon = ChargerImageRessource(TClasseGraphique::Png, "crayon");
        p->drawImage(rect.left() + 2, rect.top() + (rect.height() - crayon.height()) / 2, crayon);
        QRect reste = rect;
        reste.setLeft(rect.left() + 4 + crayon.width());
        // The title names the family the column is showing at the moment. With none chosen, or a
        // number whose record no longer exists, the general word for a family stays.
        const uint32_t famille = FamilleAfficheeColonne(ContexteCourantColonnes(), GenreElevesEl);
        std::string titre = TraduireCle("WinAffFamilleFamille");
        if (famille != 0 && cadre::Existe(TableFamille, famille))
            titre = NomDeFamille(famille);
        EcrireTexteCellule(*p, reste, 0, 2, QString::fromStdString(titre), DT_LEFT | DT_SINGLELINE);
        p->restore();
        return;
    }
    QString court, longue;
    TitresDeColonne(GenreListeColonnes::Eleves, nom, court, longue);
    // The long title needs 8 pixels to spare: in a column 80 pixels wide it may measure up to 72,
    // and at 73 the short one is drawn.
    const bool tient = QFontMetrics(p->font()).horizontalAdvance(longue) <= rect.width() - 8;
    EcrireTexteCellule(*p, rect, 2, 2, tient ? longue : court, DT_CENTER | DT_SINGLELINE);
    p->restore();
}

// After a change: the pending sort raised when the column is a sort column.
void ApresModificationEl(uint8_t colonne)
{
    TEtatTriListes& e = EtatTriListes();
    // Bit 2 stands for the first sort and bit 4 for the second, as in the requests given to
    // TrierListeEleves. The bits are added to those already pending, and the two tests are
    // independent, so a column used for both sorts raises 6. The sort itself is not run here.
    if (colonne == e.TriEleves1)
        e.TriElevesEnAttente |= 2;
    if (colonne == e.TriEleves2)
        e.TriElevesEnAttente |= 4;
    ActualiserAffichages(true, false, false, 0);
}

// The student of an edited row, 0 on the creation row; false where nothing can be entered (consultation, a
// row without student).
bool EleveEditable(TVokStringList* liste, int32_t ligne, bool& creation, uint32_t& eleve)
{
    // Both outputs are filled even when the answer is false. A student of 0 is normal on the
    // creation row, which is why the flag is returned beside it.
    creation = EstLigneCreationFicheListe(liste, ligne);
    eleve = EleveDeLaLigne(liste, ligne);
    return !cadre::ModeConsultation() && (creation || eleve != 0);
}

// After an entry: the sort and the displays on a student's row, the list repainted on the creation row.
void ApresSaisieEl(TVokStringList* liste, bool creation, uint8_t colonne)
{
    if (!creation)
        ApresModificationEl(colonne);
    else
        liste->update();
}

// Serves the name and the first name alike. On the creation row the starting text comes from the
// student in creation, and the model then receives student 0.
void SaisirTexteEl(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                   TypeToucheDeValidation& finale, bool& continuer)
{
    bool creation = false;
    uint32_t eleve = 0;
    if (!EleveEditable(liste, ligne, creation, eleve))
        return;
    const TEleve& b = EleveEnCreation();
    const bool nom = colonne == ColonneEleve::Nom;
    std::string texte;
    if (!creation) {
        // NomEleveCourant and PrenomEleveCourant read the current record, so the edited student
        // must be made current first.
        RendreEleveCourant(eleve);
        texte = nom ? NomEleveCourant() : PrenomEleveCourant();
    } else
        texte = cadre::LireTexte(&b, nom ? offsetof(TEleve, Nom) : offsetof(TEleve, Prenom), 26);
    // The entry stops at 25 characters, one fewer than the field size of 26 given to LireTexte
    // above.
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 25, true, nom, ToucheValidationRetour,
                              finale, texte))
        return;
    // An emptied name is dropped without a message and the old one stays. An empty first name does
    // go on to SaisirPrenomEleve.
    if (nom && texte.empty())
        return;
    const ResultatSaisieEleve r = nom ? SaisirNomEleve(eleve, texte) : SaisirPrenomEleve(eleve, texte);
    // RoutineSaisieEleve has set continuer to false, so a refused entry leaves here without moving
    // to the next cell.
    if (!SignalerEl(r, texte))
        return;
    // Validated from the keyboard: the entry goes on, down the column on a row (the list says where).
    continuer = (FinsSaisie() & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
    ApresSaisieEl(liste, creation, colonne);
}

void SaisirDateEl(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, bool& continuer)
{
    bool creation = false;
    uint32_t eleve = 0;
    if (!EleveEditable(liste, ligne, creation, eleve))
        return;
    double date = creation ? EleveEnCreation().Date : 0;
    if (!creation && RendreEleveCourant(eleve))
        date = EleveTable()->Date;
    // 0 means that no birth date is known; the entry then opens on today, which is stored only if
    // the user validates it.
    if (date == 0)
        date = Today();
    bool modifie = false;
    if (!SaisirDate(liste, liste->RectangleCellule(colonneGrille, ligne), date, modifie))
        return;
    // A refused date leaves before continuer is raised, so the editing stops on this cell after
    // the message.
    if (!SignalerEl(SaisirDateEleve(eleve, date), DateToStr(date)))
        return;
    continuer = true;
    ApresSaisieEl(liste, creation, ColonneEleve::Naissance);
}

void SaisirSexeEl(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale)
{
    bool creation = false;
    uint32_t eleve = 0;
    if (!EleveEditable(liste, ligne, creation, eleve))
        return;
    // On a student's row no editor opens: the model is called at once without a typed text, and
    // any result other than Fait is passed over in silence. Only the creation row goes on to the
    // one-letter entry below.
    if (!creation) {
        if (SaisirSexeEleve(eleve, {}) == ResultatSaisieEleve::Fait)
            ApresModificationEl(ColonneEleve::Sexe);
        return;
    }
    std::string texte = "M";
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 1, true, true, ToucheValidationRetour,
                              finale, texte))
        return;
    // Student 0 designates the one in creation. The displays are refreshed without raising a
    // pending sort.
    if (SignalerEl(SaisirSexeEleve(0, texte), texte))
        ActualiserAffichages(true, false, false, 0);
}

// The creation row gives student 0 and so stops at the first test: a class can be chosen only once
// the student exists. The regime and family entries follow the same rule.
void SaisirClasseEl(TVokStringList* liste, int32_t ligne)
{
    const uint32_t eleve = EleveDeLaLigne(liste, ligne);
    if (cadre::ModeConsultation() || eleve == 0)
        return;
    uint32_t classe = 0;
    if (!ChoisirClasseEleve(classe, liste))
        return;
    if (AppliquerClasseEleve(eleve, classe, true))
        ApresModificationEl(ColonneEleve::Classe);
}

// One path for both regimes: sortie picks the chooser, the function that applies the choice and
// the column whose sort may be pending, and the three must stay matched.
void SaisirRegimeEl(TVokStringList* liste, int32_t ligne, bool sortie)
{
    const uint32_t eleve = EleveDeLaLigne(liste, ligne);
    if (cadre::ModeConsultation() || eleve == 0)
        return;
    uint32_t regime = 0;
    if (!(sortie ? ChoisirRegimeSortieDansSelection(regime) : ChoisirRegimeDansSelection(regime)))
        return;
    // A list of one student, so that a row entry goes through the same function as the command on
    // the whole selection. It is initialised and released by hand: no return may be added between
    // the two calls.
    TListeCardinaux un;
    InitialiserListeCardinaux(un);
    AjouterDansListeTrieeSansDoublon(eleve, un);
    const bool fait = sortie ? AppliquerRegimeSortieEleves(un, regime) : AppliquerRegimeEleves(un, regime);
    LibererListeCardinaux(un);
    if (fait)
        ApresModificationEl(sortie ? ColonneEleve::RegimeSortie : ColonneEleve::Regime);
}

void SaisirFamilleEl(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, bool& continuer)
{
    const uint32_t eleve = EleveDeLaLigne(liste, ligne);
    if (cadre::ModeConsultation() || eleve == 0)
        return;
    if (!EditerFamilleDansListe(liste, colonneGrille, ligne, GenreElevesEl, eleve, continuer))
        return;
    // The rows sorted again when the entry stops or leaves the last row.
    const TEtatTriListes& e = EtatTriListes();
    // While the entry goes on down the column the order is left alone, since a sort would move the
    // next row to edit. With a RowCount of 31, row 30 is the last one, and the sort is run there
    // even if the entry continues.
    if ((!continuer || ligne == liste->RowCount() - 1) &&
        (e.TriEleves1 == ColonneEleve::Famille || e.TriEleves2 == ColonneEleve::Famille)) {
        // 6 is 2 | 4, both sorts at once.
        uint8_t demande = 6;
        TrierListeEleves(demande, e.TriEleves1, e.TriEleves2);
    }
}

void SelectionEleves(TListeCardinaux& selection)
{
    CopierListeCardinaux(InfosGenre(GenreElevesEl).Selection, selection);
}

bool ChoisirDansLignes(const std::string& titre, const std::string& annuler, const std::vector<uint32_t>& valeurs,
                       const std::function<std::string(uint32_t)>& texte, uint32_t& choix)
{
    std::vector<std::string> lignes;
    for (uint32_t v : valeurs)
        lignes.push_back(texte(v));
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle(titre), TraduireCle(annuler), lignes, choisie) != 1 || choisie < 0 ||
        choisie >= static_cast<int32_t>(valeurs.size()))
        return false;
    choix = valeurs[static_cast<size_t>(choisie)];
    return true;
}

// Mode 0 takes the selection, mode 2 the extracted students, and any other mode the whole table in
// the order of index 1. The lines are emptied first, so without a student table the result is an
// empty list, not the previous one.
void RemplirImpressionEl(uint32_t mode, TLignesContenuListeImp& lignes)
{
    lignes.clear();
    TEleve* e = EleveTable();
    if (e == nullptr)
        return;
    std::vector<uint32_t> eleves;
    if (mode == 0) {
        const TListeCardinaux& s = InfosGenre(GenreElevesEl).Selection;
        // A selected number can outlast its record, so the students that no longer exist are left
        // out.
        for (uint32_t i = 0; i < s.Nombre; ++i)
            if (EleveExiste(s.Elements[i]))
                eleves.push_back(s.Elements[i]);
    } else if (mode == 2) {
        eleves = ElevesExtraitsDansIndex(3);
    } else
        eleves = cadre::NumerosDansIndex(e, 1);
    // The nameless record is set aside here, after the three modes have met, so none of them can
    // print it. TousLesElements leaves it out as well.
    for (uint32_t eleve : eleves)
        if (eleve != EleveSansNom())
            lignes.push_back({4, eleve, 0});
}

} // namespace aff_eleves_ui

using namespace aff_eleves_ui;

// Built at the first call, then shared by its callers. Its routines capture nothing and read
// EtatTriListes() each time they run, so a sort changed later is followed without building this
// description again.
const TGenreFicheListe& GenreFicheEleves()
{
    static const TGenreFicheListe genre{
        .GenreRessource = 4,
        .GenreColonnes = GenreListeColonnes::Eleves,
        .ColonneTriParDefaut = "ColEleveNom",
        .Tri = [] { return EtatTriListes().TriEleves1; },
        .RemplirLignes = [](uint8_t tri) { RemplirContenuEleves(tri, EtatTriListes().TriEleves2); },
        .MettreAJourLignes = [] {
            const TEtatTriListes& e = EtatTriListes();
            RemplirContenuEleves(e.TriEleves1, e.TriEleves2);
        },
        .NombreLignes = NombreLignesEleves,
        .ElementDeLigne = EleveALaPosition,
        .LigneDElement = PositionDeLEleve,
        .NombreTotal = NombreDEleves,
        .ElementsDesLignes = ElevesDesLignesParArticle,
        .TousLesElements =
            [] {
                std::vector<uint32_t> eleves;
                if (TEleve* e = EleveTable())
                    for (uint32_t n : cadre::NumerosDansIndex(e, 0))
                        if (n != EleveSansNom())
                            eleves.push_back(n);
                return eleves;
            },
    };
    return genre;
}

void TCustomFicheListeEleves::LireSelection(TListeCardinaux& selection)
{
    // Without rows, the selection kept.
    if (LignesEleves == nullptr || Liste() == nullptr)
        SelectionEleves(selection);
    else
        TFicheListeGenre::LireSelection(selection);
}

void TCustomFicheListeEleves::EcrireSelection(const TListeCardinaux& selection)
{
    // Without rows or grid nothing is marked. LireSelection answers in that state with the
    // selection stored in InfosGenre.
    if (LignesEleves == nullptr || Liste() == nullptr)
        return;
    TFicheListeGenre::EcrireSelection(selection);
    // Both guardians unless the meetings' finer rule applies (kept by the meetings windows).
    if (selection.Nombre > 0 && PositionDeLEleve(selection.Elements[0]) != 0)
        ChoixResponsablesEleve = 3;
}

void TCustomFicheListeEleves::PreparerListeEleves()
{
    TVokStringList& l = *FListe->Liste();
    // Two sorts, matching TriEleves1 and TriEleves2; TrierSurColonnes and AppliquerColonnesEtTris
    // rely on the numbers 1 and 2.
    FListe->SetNombreTris(2);
    FListe->AffecterLibelleTri(1, TexteTraduit("WinConstTri1"));
    FListe->AffecterLibelleTri(2, TexteTraduit("WinConstTri2"));
    l.LibelleCreationCourt = TraduireCle("FicListeEleveNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeEleveNouveauLong");
    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        // Data rows count from 1, so a title row of 0 or a negative row is brought back to the
        // first student.
        AccederLigneEleve(static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    // The same routine serves for the first row and the following ones: each call goes straight to
    // the row asked for, and no position has to be remembered between steps. It must be copied
    // after the assignment above.
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurParseur = [](QObject*, const std::string& texte) {
        TEleve* e = EleveTable();
        if (e == nullptr)
            return 0;
        // The typed search may move both cursors; the guards are in place before it and only the
        // row position goes back to the list. 0 is returned when there is no student table.
        XiPositionGuard garde(e);
        XiPositionGuard gardeLignes(LignesEleves);
        return static_cast<int32_t>(ChercherEleveParNom(texte));
    };
    // The routine holds the window and reads FListe at each hint, so it is usable only while the
    // window lives.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeEleves(*FListe, static_cast<int32_t>(colonne), ligne);
    };
}

void TCustomFicheListeEleves::AppliquerColonnesEtTris(bool trier)
{
    TEtatTriListes& e = EtatTriListes();
    // Read first: hiding a sort column moves the list's cursor, which must not stand for the user's sort.
    const std::string tri1(NomColonneDIndice(GenreListeColonnes::Eleves, e.TriEleves1));
    const std::string tri2(NomColonneDIndice(GenreListeColonnes::Eleves, e.TriEleves2));
    // Applying the definitions and setting the sort columns can signal sort changes;
    // TrierSurColonnes ignores them while this flag is up. A return added before it is lowered
    // would leave the user's own sorts ignored from then on.
    FApplicationColonnes = true;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Eleves);
    const std::string nom(NomColonneDIndice(GenreListeColonnes::Eleves, ColonneEleve::Nom));
    const std::string prenom(NomColonneDIndice(GenreListeColonnes::Eleves, ColonneEleve::Prenom));
    // A sort column that is now hidden gives way to the name for the first sort and to the first
    // name for the second. If the class was the first sort and is no longer displayed, the list is
    // sorted by name.
    const std::string cle1 = FListe->ColonneEstAffichee(tri1) ? tri1 : nom;
    const std::string cle2 = FListe->ColonneEstAffichee(tri2) ? tri2 : prenom;
    FListe->AffecterColonneDeTri(1, cle1);
    FListe->AffecterColonneDeTri(2, cle2);
    FApplicationColonnes = false;
    // The shared state receives the columns actually kept, fallbacks included, even when trier is
    // false and the rows stay in their present order.
    e.TriEleves1 = IndiceColonneEleves(cle1);
    e.TriEleves2 = IndiceColonneEleves(cle2);
    if (trier) {
        uint8_t demande = 6;
        TrierListeEleves(demande, e.TriEleves1, e.TriEleves2);
    }
}

void TCustomFicheListeEleves::TrierSurColonnes(TypeTrisChanges changes)
{
    if (FApplicationColonnes)
        return;
    TEtatTriListes& e = EtatTriListes();
    uint8_t demande = 0;
    // An empty set of changes means that both sorts are read again, giving 2 | 4 = 6. A change of
    // the second sort alone gives 4 and leaves TriEleves1 untouched.
    if (changes.Contient(1) || changes.Bits == 0) {
        e.TriEleves1 = IndiceColonneEleves(FListe->ColonneDeTri(1));
        demande = 2;
    }
    if (changes.Contient(2) || changes.Bits == 0) {
        e.TriEleves2 = IndiceColonneEleves(FListe->ColonneDeTri(2));
        demande |= 4;
    }
    TrierListeEleves(demande, e.TriEleves1, e.TriEleves2);
    FListe->Liste()->update();
}

// Rebuilding the rows during an edit would take the edited row away from its editor, so the
// request is noted in FAReconstruire and true tells the caller that it was put off. Outside an
// edit, or without rows, false lets the rebuilding go ahead.
bool TCustomFicheListeEleves::ReporterReconstruction()
{
    if (FListe->Liste()->ModeEdition() == 0 || LignesEleves == nullptr)
        return false;
    FAReconstruire = true;
    FListe->Liste()->update();
    return true;
}

bool TCustomFicheListeEleves::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                               uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    premiereRessource = derniereRessource = 0;
    const uint32_t position = PositionDeLEleve(element);
    if (position != 0)
        premiereRessource = derniereRessource = element;
    // Called even for a student who is not in the rows: the position is then 0, the outputs stay
    // at 0 and the result is false.
    LocaliserLigneEleve(position);
    return position != 0;
}

void DeclarerColonnesEleves(TQxSkinListe& liste, size_t vue)
{
    std::vector<std::pair<uint8_t, uint8_t>> rangs; // rank, column
    const auto& colonnes = ColonnesEleves();
    // The walk starts at 1 because column index 0 stands for no column. A rank of 0 in this view
    // keeps a column out of it. vue must be a valid index of Vues, as it is not checked.
    for (size_t c = 1; c < colonnes.size(); ++c)
        if (colonnes[c].Vues[vue].Rang != 0)
            rangs.emplace_back(colonnes[c].Vues[vue].Rang, static_cast<uint8_t>(c));
    // The pairs sort by rank, then by column index. If column 1 has rank 3 and column 5 has rank
    // 1, the pairs (3,1) and (1,5) become (1,5) and (3,1), and column 5 is declared first.
    std::sort(rangs.begin(), rangs.end());
    // The old columns go before the new ones are added, so calling this again on the same list
    // does not double them.
    liste.SupprimerColonnes();
    for (const auto& [rang, c] : rangs) {
        const TColonneEleve& colonne = colonnes[c];
        const char* conseil = colonne.Vues[vue].Conseil;
        // A column whose Saisie is not set receives no entry routine, which makes it read-only.
        liste.AjouterColonne(std::string(colonne.Nom), colonne.LargeurDeclaree, RoutineTitreEleves(),
                             RoutineCreationEleve(c), RoutineCelluleEleve(c),
                             colonne.Saisie ? RoutineSaisieEleve(c) : nullptr,
                             conseil != nullptr ? TraduireCle(conseil) : std::string());
    }
}

TRoutineDessinColonne RoutineCelluleEleve(uint8_t colonne) { return RoutineCelluleFicheListe(DessinerCelluleEl, colonne); }

TRoutineDessinColonne RoutineCreationEleve(uint8_t colonne)
{
    // The other columns get an empty routine, since DessinerCreationEl has a text for these three
    // alone.
    if (colonne != ColonneEleve::Nom && colonne != ColonneEleve::Prenom && colonne != ColonneEleve::Naissance)
        return {};
    return RoutineCreationFicheListe(DessinerCreationEl, colonne);
}

TRoutineDessinColonne RoutineTitreEleves() { return RoutineTitreFicheListe(DessinerTitreEl); }

TRoutineSaisieColonne RoutineSaisieEleve(uint8_t colonne)
{
    namespace C = ColonneEleve;
    // The column is captured by value because the list keeps the routine after this function has
    // returned.
    return [colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer) {
        // Cleared before the dispatch, so every early return of the entries ends the editing. Only
        // the text, date and family entries receive it and can raise it again.
        continuer = false;
        switch (colonne) {
        case C::Nom: case C::Prenom: SaisirTexteEl(liste, colonneGrille, colonne, ligne, finale, continuer); break;
        case C::Naissance: SaisirDateEl(liste, colonneGrille, ligne, continuer); break;
        case C::Sexe: SaisirSexeEl(liste, colonneGrille, ligne, finale); break;
        case C::Classe: SaisirClasseEl(liste, ligne); break;
        case C::Regime: SaisirRegimeEl(liste, ligne, false); break;
        case C::RegimeSortie: SaisirRegimeEl(liste, ligne, true); break;
        case C::Famille: SaisirFamilleEl(liste, colonneGrille, ligne, continuer); break;
        default: break;
        }
    };
}

std::string HintListeEleves(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne)
{
    // The row is already a data row, unlike in the paint and entry routines, so it goes straight
    // to EleveALaPosition. A column that is not one of the students' has index 0 and gives an
    // empty hint.
    const uint8_t colonne = IndiceColonneEleves(liste.NomColonneVisible(colonneAffichee));
    return colonne == 0 ? std::string() : ModeleLignesEleves().Conseil(EleveALaPosition(ligne), colonne);
}

bool ChoisirClasseEleve(uint32_t& classe, const QWidget*)
{
    return ChoisirDansLignes("WinAffEleveClasses", "WinAffEleveFermer", ClassesDuChoix(), TexteClasseDuChoix, classe);
}

// The regime without a label stays among the choices under a text of its own, so the user can
// choose to have none. The caller then receives that record's number, not 0.
bool ChoisirRegimeDansSelection(uint32_t& regime)
{
    return ChoisirDansLignes("WinAffEleveSelectionnerRegime", "WinAffEleveAnnuler", cadre::NumerosDansIndex(TableRegime, 0),
                             [](uint32_t r) {
                                 return r == RegimeSansLibelle() ? TraduireCle("WinAffEleveSansRegime")
                                                                 : LibelleLongRegime(r);
                             },
                             regime);
}

// Works as the regime chooser does, except that the special line is recognised by the record
// without a code.
bool ChoisirRegimeSortieDansSelection(uint32_t& regime)
{
    return ChoisirDansLignes("WinAffEleveSelectionnerRegimeSortie", "WinAffEleveAnnuler",
                             cadre::NumerosDansIndex(TableRegimeSortie, 0),
                             [](uint32_t r) {
                                 return r == RegimeSortieSansCode() ? TraduireCle("WinAffEleveSansRegimeSortie")
                                                                    : LibelleRegimeSortie(r);
                             },
                             regime);
}

void ChangerClasseElevesSelectionnes()
{
    if (cadre::ModeConsultation())
        return;
    uint32_t classe = 0;
    if (!ChoisirClasseEleve(classe, nullptr))
        return;
    AppliquerClasseEleves(InfosGenre(GenreElevesEl).Selection, classe);
    // The hook is empty until InscrireWinAffEleveInterface has filled it, hence the test. The
    // false asks for a refresh of the list without a rebuilding.
    if (const auto& a = CrochetsDeLaListeEleves().ActualiserListe)
        a(false);
    ActualiserAffichages(false, false, false, 1);
}

namespace aff_eleves_ui {

// A regime chosen and given to the selected students, the displays refreshed when it was.
template <class Choisir, class Appliquer>
void ChangerRegimeDeLaSelection(Choisir choisir, Appliquer appliquer)
{
    uint32_t regime = 0;
    // The mode is tested first, so in consultation the chooser does not even open. Both regime
    // commands pass here with their own chooser and apply function, which must belong to the same
    // regime table.
    if (cadre::ModeConsultation() || !choisir(regime))
        return;
    if (appliquer(InfosGenre(GenreElevesEl).Selection, regime))
        ActualiserAffichages(true, false, false, 0);
}

} // namespace aff_eleves_ui

void ChangerRegimeElevesSelectionnes()
{
    aff_eleves_ui::ChangerRegimeDeLaSelection(ChoisirRegimeDansSelection, AppliquerRegimeEleves);
}

void ChangerRegimeSortieElevesSelectionnes()
{
    aff_eleves_ui::ChangerRegimeDeLaSelection(ChoisirRegimeSortieDansSelection, AppliquerRegimeSortieEleves);
}

void SelectionnerTousLesEleves()
{
    TypeInfosListe& infos = InfosGenre(GenreElevesEl);
    TQxSkinListe* liste = infos.Affichage ? infos.Affichage->Liste() : nullptr;
    if (liste == nullptr || LignesEleves == nullptr)
        return;
    liste->ViderSelection();
    // Rows count from 1 to the number of rows inclusive. Only the rows of the list are taken: a
    // student who is not displayed stays unselected.
    for (uint32_t ligne = 1; ligne <= NombreLignesEleves(); ++ligne)
        liste->SelectionnerLigne(ligne);
    // The stored selection is read back from the grid instead of being built here, so the two
    // agree before the displays are refreshed.
    infos.Affichage->LireSelection(infos.Selection);
    ActualiserAffichages(true, false, false, 0);
}

void ViderSelectionEleves()
{
    // The stored selection is emptied even when no window is open; the grid follows only if there
    // is one.
    TypeInfosListe& infos = InfosGenre(GenreElevesEl);
    ReinitialiserListeCardinaux(infos.Selection);
    if (TQxSkinListe* liste = infos.Affichage ? infos.Affichage->Liste() : nullptr)
        liste->ViderSelection();
}

bool EleveSelectionneNumero(uint32_t n)
{
    const TListeCardinaux& s = InfosGenre(GenreElevesEl).Selection;
    TEleve* e = EleveTable();
    if (e == nullptr || n == 0 || n > s.Nombre)
        return false;
    // The identity index gives the (name, first name, date) order.
    uint32_t rang = 0;
    // The rank rises only for students found in the selection. With 4, 9 and 15 selected and an
    // index order of 15, 7, 4, 9, asking for n = 2 counts 15, passes over 7 and makes 4 current.
    // Each call walks the index from its start, and false is returned if it ends before rank n.
    for (uint32_t eleve : cadre::NumerosDansIndex(e, 1)) {
        uint32_t position = 0;
        if (ChercherDansListeTriee(eleve, s, position) && ++rang == n)
            return RendreEleveCourant(eleve);
    }
    return false;
}

void InscrireWinAffEleveInterface(const TEditionElevesShell& edition)
{
    VOK_UNITE_INSCRITE();
    edition.ModifierClasseEleves = ChangerClasseElevesSelectionnes;
    edition.ModifierRegimeEleves = ChangerRegimeElevesSelectionnes;
    edition.ModifierRegimeSortieEleves = ChangerRegimeSortieElevesSelectionnes;
    // The routine already in place is captured before this one replaces it and still answers for
    // the other genres. Assigning without the capture would lose their select-all command.
    edition.ToutSelectionner = [autre = crochets::Envelopper(edition.ToutSelectionner)](uint8_t genre) {
        if (genre == GenreElevesEl)
            SelectionnerTousLesEleves();
        else if (autre)
            autre(genre);
    };
    CrochetsDeImpressionCommun().RemplirContenuListeEleves = RemplirImpressionEl;
    // The window is looked up at each call, so one opened or closed after this registration is
    // taken into account; with none, nothing happens.
    CrochetsDeLaListeEleves().ActualiserListe = [](bool reconstruire) {
        const TypeInfosListe& infos = InfosGenre(GenreElevesEl);
        if (infos.Affichage)
            infos.Affichage->Actualiser(reconstruire);
    };
    // A student is its own resource and its own element.
    InfosGenre(GenreElevesEl).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b,
                                                      uint32_t& c) {
        converti = element;
        a = b = c = 0;
        return true;
    };
}
