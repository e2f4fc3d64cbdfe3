/*
 * Prints the student list by borrowing the texts of the student list window. Preparing the lines
 * fills the shared row contents with the students chosen, in the print's own sort order, copies
 * each row into a print row, then puts the window's rows back or frees the contents. The drawing
 * routines later read those stored rows through a table that ties each column name to a field and
 * an alignment. The page title adds the active filter's description, worked out again at each
 * show.
 */
#include "printing/lists/ui/FicImpRessourceEleveListe.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

namespace fic_imp_ressource_eleve_liste {

using L = TLigneImpEleve;
namespace F = FormatTexteBande;
namespace C = ColonneEleve;
// The selection count and the selected students' numbers are both read from InfosGenre under this
// one value, so the two agree.
constexpr uint8_t GenreAffichageEleves = 4;

using TColonneTexte = TColonneTexteImp<L>;
// The field is read from the row passed in, so the table below holds no row of its own.
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// A column is printable only if its name stands here: for other names Cellule returns false and
// RoutineColonne returns no routine.
const TColonneTexte ColonnesTexte[] = {
    {"ColEleveNom", VOK_CHAMP(Nom), F::Gauche},
    {"ColElevePrenom", VOK_CHAMP(Prenom), F::Gauche},
    {"ColEleveNaissance", VOK_CHAMP(Naissance), F::Gauche},
    {"ColEleveSexe", VOK_CHAMP(Sexe), F::Centre},
    {"ColEleveClasse", VOK_CHAMP(Classe), F::Gauche},
    {"ColEleveMajeur", VOK_CHAMP(Majeur), F::Centre},
    {"ColEleveNoNation", VOK_CHAMP(NumeroNational), F::Gauche},
    {"ColEleveFormation", VOK_CHAMP(Formation), F::Gauche},
    {"ColEleveOptions", VOK_CHAMP(Options), F::Gauche},
    {"ColEleveGroupes", VOK_CHAMP(Groupes), F::Gauche},
    {"ColEleveFamille", VOK_CHAMP(Famille), F::Gauche},
    {"ColEleveDelegue", VOK_CHAMP(Delegue), F::Gauche},
    {"ColEleveRegime", VOK_CHAMP(Regime), F::Gauche},
    {"ColEleveRegimeSortie", VOK_CHAMP(RegimeSortie), F::Gauche},
};
#undef VOK_CHAMP

const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Eleves;
    p.CleTitreFenetre = "FicImpRessourceEleveListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceEleveListeListeDesEleves";
    p.AvecOptions = false;
    // Matches the two print sorts, TriElevesImpression1 and TriElevesImpression2, that
    // PreparerLignes applies.
    p.NombreTris = 2;
    return p;
}

// The students, the placeholder aside; only the extracted ones when asked.
std::vector<uint32_t> Eleves(bool extraits)
{
    std::vector<uint32_t> eleves;
    auto* e = cadre::Article<TEleve>(TableEleve);
    if (e == nullptr)
        return eleves;
    XiPositionGuard garde(e);
    // The order of the tests matters: the placeholder is dropped before any read, and EstExtrait
    // is looked at only after the read succeeded, as it belongs to the record just loaded.
    for (uint32_t n : cadre::NumerosDansIndex(e, 0))
        if (n != EleveSansNom() && XiLireArticle(e, n) && (!extraits || e->EstExtrait != 0))
            eleves.push_back(n);
    return eleves;
}

std::vector<uint32_t> ElevesSelectionnes()
{
    const TListeCardinaux& s = InfosGenre(GenreAffichageEleves).Selection;
    return std::vector<uint32_t>(s.Elements, s.Elements + s.Nombre);
}

// The print row of the current student, from the student list's own texts.
void RemplirLigne(L& l)
{
    // The texts are those of the row last reached with AccederLigneEleve, so that call must come
    // before this method.
    const auto t = [](uint8_t colonne) { return TexteColonneEleve(colonne); };
    const std::string classe = t(C::Classe);
    // Cellule reads this flag to print the name in red, whatever columns are shown.
    l.SansClasse = classe.empty() ? 1 : 0;
    Ecrire(l.Nom, t(C::Nom));
    Ecrire(l.Prenom, t(C::Prenom));
    Ecrire(l.Naissance, t(C::Naissance));
    Ecrire(l.Sexe, t(C::Sexe));
    Ecrire(l.Classe, classe);
    // The list window's rule: more than 6575 days from the birth date, which can be a day or two off the
    // 18th birthday.
    Ecrire(l.Majeur, t(C::Majeur));
    Ecrire(l.NumeroNational, t(C::NoNation));
    Ecrire(l.Formation, t(C::Formation));
    Ecrire(l.Options, t(C::Options));
    Ecrire(l.Delegue, t(C::Delegue));
    Ecrire(l.Famille, t(C::Famille));
    Ecrire(l.Groupes, t(C::Groupes));
    Ecrire(l.Regime, t(C::Regime));
    Ecrire(l.RegimeSortie, t(C::RegimeSortie));
}

} // namespace fic_imp_ressource_eleve_liste
namespace firel = fic_imp_ressource_eleve_liste;

TFicheImpRessourceEleveListe::TFicheImpRessourceEleveListe(QWidget* owner)
    : TFicheImpListeLignes(firel::Parametres(), owner)
{
    // Counts all the students, not just the extracted ones: an empty extraction alone does not
    // bring this message.
    if (firel::Eleves(false).empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    // The page title is set at every show, after the options.
    TQxSkinImprimante* imprimante = Imprimante();
    // The pointer is captured by value because the handler runs after this constructor's local
    // variable is gone.
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetEnteteAffichage(true);
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
}

TFicheImpRessourceEleveListe::~TFicheImpRessourceEleveListe() = default;

std::string TFicheImpRessourceEleveListe::DescriptionFiltre()
{
    // The row is the filter's kind less one (class, group, level); the columns are "assigned",
    // "without" and "of the named one".
    static constexpr const char* Cles[3][3] = {
        {"FicImpRessourceEleveListeAffectesAClasse", "FicImpRessourceEleveListeSansClasse",
         "FicImpRessourceEleveListeDeLaClasse"},
        {"FicImpRessourceEleveListeAffectesAGroupe", "FicImpRessourceEleveListeSansGroupe",
         "FicImpRessourceEleveListeDuGroupe"},
        {"FicImpRessourceEleveListeAppartenantANiveau", "FicImpRessourceEleveListeSansNiveau",
         "FicImpRessourceEleveListeDuNiveau"},
    };
    const uint8_t genre = GenreFiltreEleves();
    const int32_t valeur = RessourceFiltreEleves();
    // Also keeps both indexes into Cles within bounds; with no usable filter the description is
    // empty.
    if (genre < 1 || genre > 3 || valeur < 1)
        return {};
    if (valeur < 3)
        return TraduireCle(Cles[genre - 1][valeur - 1]);
    const TLignesFiltreEleves lignes = LignesRessourcesFiltreEleves();
    // Values from 3 up designate a resource of the filter's lines. With genre 2 and valeur 5, rang
    // is 2: the third resource's group name follows the text of Cles[1][2].
    const size_t rang = size_t(valeur - 3);
    if (rang >= lignes.Ressources.size())
        return {};
    const uint32_t r = lignes.Ressources[rang];
    const std::string nom = genre == 1 ? NomClasse(r) : genre == 2 ? groupes::NomGroupe(r) : LibelleNiveau(r);
    return TraduireCle(Cles[genre - 1][2]) + " " + nom;
}

std::string TFicheImpRessourceEleveListe::TitrePage()
{
    return TraduireCle("FicImpRessourceEleveListeListeDesEleves") + " " + DescriptionFiltre();
}

void TFicheImpRessourceEleveListe::showEvent(QShowEvent* evenement)
{
    TFicheImpListe::showEvent(evenement);
    // Set after the base class has handled the show, and at each show, so that a filter changed in
    // between is reflected.
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceEleveListeListeDesEleves"));
    Imprimante()->SetA_TitrePage(TitrePage());
}

// The three counts come from the same sources as the three choices in PreparerLignes; keep them in
// step.
void TFicheImpRessourceEleveListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(firel::GenreAffichageEleves).Selection.Nombre);
    extraction = int32_t(firel::Eleves(true).size());
    tout = int32_t(firel::Eleves(false).size());
}

uint32_t TFicheImpRessourceEleveListe::PreparerLignes()
{
    FLignes.Creer();
    // The selection wins over the extraction, and all the students are the fallback.
    const std::vector<uint32_t> eleves = Imprimante()->RessourceSelection()    ? firel::ElevesSelectionnes()
                                         : Imprimante()->RessourceExtraction() ? firel::Eleves(true)
                                                                               : firel::Eleves(false);
    // The rows of the student list window are the content the print borrows: they come back after.
    const bool fenetre = LignesEleves != nullptr;
    // The window's order must be copied before RemplirContenuElevesDe replaces the shared rows, or
    // there would be nothing to restore from.
    const std::vector<uint32_t> lignesFenetre = fenetre ? ElevesDesLignes() : std::vector<uint32_t>();
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] {
        auto* e = cadre::Article<TEleve>(TableEleve);
        if (e == nullptr)
            return;
        XiPositionGuard garde(e);
        const TEtatTriListes& tris = EtatTriListes();
        // The print's sorts apply here, apart from the window's own, which are used when its rows
        // are put back.
        RemplirContenuElevesDe(eleves, tris.TriElevesImpression1, tris.TriElevesImpression2);
        const uint32_t n = NombreLignesEleves();
        for (uint32_t position = 1; position <= n; ++position) {
            // A row that cannot be reached is skipped without renumbering: if position 2 of 3
            // fails, the rows added carry positions 1 and 3.
            if (!AccederLigneEleve(position))
                continue;
            firel::RemplirLigne(FLignes.Nouvelle());
            FLignes.Ajouter(position);
        }
    });
    // Stands outside the task above so that it also runs when the task returns early for want of
    // the table.
    if (fenetre)
        RemplirContenuElevesDe(lignesFenetre, EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    else
        LibererContenuEleves();
    return FLignes.Nombre();
}

bool TFicheImpRessourceEleveListe::Cellule(const TLigneImpEleve& ligne, const std::string& nomColonne,
                                           TCelluleListeImp& cellule) const
{
    // Clears what a reused cell may hold, such as the red of an earlier student without a class.
    cellule = {};
    const firel::TColonneTexte* c = firel::ColonneTexte(nomColonne);
    if (c == nullptr)
        return false;
    cellule.Texte = c->Texte(ligne);
    cellule.Alignement = c->Alignement;
    if (nomColonne == "ColEleveNom" && ligne.SansClasse != 0)
        cellule.Couleur = clRed;
    return true;
}

TDessinColonne TFicheImpRessourceEleveListe::RoutineColonne(const std::string& nomColonne)
{
    if (firel::ColonneTexte(nomColonne) == nullptr)
        return nullptr;
    TDessinColonne donnee = RoutineCellule(nomColonne);
    if (nomColonne != "ColEleveFamille")
        return donnee;
    // The routine is copied into the closure, which outlives this call. Only the top fixed line
    // gets the computed title; the other lines go to the ordinary cell drawing.
    return [donnee](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
        if (etat.LigneFixe && ligne == 0)
            DessinerTitreCalcule(bande, canevas, rect, TitreFamilleListe(4));
        else
            donnee(bande, ligne, etat, canevas, rect);
    };
}
