#include "lists/WinAffResponsable.h"

#include "lists/LignesListe.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

ContenuListeResponsables ContenuResponsables;
uint32_t ClasseFiltreResponsables = 0;

CrochetsListeResponsables& CrochetsDeLaListeResponsables()
{
    static CrochetsListeResponsables crochets;
    return crochets;
}

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_responsables {

constexpr int32_t IndexIdentiteResponsables = 3;
using LignesResp = TTableLignesGenre<LigneResponsable, offsetof(LigneResponsable, Responsable),
                                     IndexLignesResponsables::Responsable, IndexLignesResponsables::Affichage>;

TResponsable* RespCourant() { return cadre::Article<TResponsable>(TableResponsable); }
uint32_t NumeroRespCourant() { return NumeroCourantDe(RespCourant()); }

void CreerLignesResp(ContenuListeResponsables& c)
{
    auto* h = CreerTableLignes(c.Lignes, IndexLignesResponsables::Responsable,
                               offsetof(LigneResponsable, Responsable),
                               IndexLignesResponsables::Affichage, 5);
    XiDefinirCle(h, IndexLignesResponsables::Affichage, 1, &h->NombrePrimaire, 4, ComparerEntiers);
    XiDefinirCle(h, IndexLignesResponsables::Affichage, 2, h->TextePrimaire, sizeof h->TextePrimaire,
                 ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesResponsables::Affichage, 3, &h->NombreSecondaire, 4, ComparerEntiers);
    XiDefinirCle(h, IndexLignesResponsables::Affichage, 4, h->TexteSecondaire, sizeof h->TexteSecondaire,
                 ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesResponsables::Affichage, 5, &h->RangIdentite, 4, ComparerCardinaux);
    XiDefinirIndex(h, IndexLignesResponsables::Texte, 1, false);
    XiDefinirCle(h, IndexLignesResponsables::Texte, 1, h->TextePrimaire, sizeof h->TextePrimaire,
                 ComparerChainesCourtes);
}

// The current guardian offered to the content: skipped when the content shows the extracted ones only and
// it is not; a guardian already present is refused by the unique index.
void AjouterLigneResp(ContenuListeResponsables& c)
{
    TResponsable* r = RespCourant();
    LigneResponsable* h = c.Lignes;
    const uint32_t responsable = NumeroRespCourant();
    if (h == nullptr || responsable == 0)
        return;
    if ((c.Filtre & FiltreResponsables::Extraits) != 0 && r->EstExtrait == 0)
        return;
    std::memset(h, 0, sizeof *h);
    h->Responsable = responsable;
    XiAjouter(h);
}

// The text of a column for the current guardian, empty for the columns without text.
std::vector<TColonneResponsable> GColonnesResp;

// The rows of the guardian columns, in the order of their stored names.
void ConstruireColonnesResp()
{
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    // Every guardian column is declared 92 pixels wide and takes an entry.
    using C = TColonneResponsable;
#define Tige(t) VOK_TITRES_TIGE(t)
#define UneCle(c) VOK_TITRE_UNIQUE(c)
    GColonnesResp = {
        C{{"ColResponsableBidon", {}, LargeursColonneBidon, 92, true}, nullptr, 0},
        C{{"ColResponsableCivilite", Tige("Civ"), Commune, 92, true}, LibelleCiviliteResponsableCourant, 0},
        C{{"ColResponsableNom", UneCle("WinColonNomResponsableCourt"),
           LargeursColonne(95, 105, 105, 115, 130, 140, 150, 108), 92, true},
          NomResponsableCourant, 20},
        C{{"ColResponsablePrenom", Tige("Prenom"), Commune, 92, true}, PrenomsResponsableCourant, 25},
        C{{"ColResponsableAdresse1", Tige("Adresse1"), Commune, 92, true},
          [] { return AdresseResponsableCourant(1); }, 32},
        C{{"ColResponsableAdresse2", Tige("Adresse2"), Commune, 92, true},
          [] { return AdresseResponsableCourant(2); }, 32},
        C{{"ColResponsableAdresse3", Tige("Adresse3"), Commune, 92, true},
          [] { return AdresseResponsableCourant(3); }, 32},
        C{{"ColResponsableAdresse4", Tige("Adresse4"), Commune, 92, true},
          [] { return AdresseResponsableCourant(4); }, 32},
        C{{"ColResponsableCodePostal", Tige("CodePostal"), Commune, 92, true}, CodePostalResponsableCourant, 5},
        C{{"ColResponsableVille", UneCle("WinColonVilleCourt"), Commune, 92, true}, LibelleVilleResponsableCourant, 0},
        C{{"ColResponsablePays", UneCle("WinColonPaysCourt"), Commune, 92, true}, NomPaysResponsableCourant, 0},
        C{{"ColResponsableTelephone", Tige("Telephone"), Commune, 92, true}, TelephoneResponsableCourant, 20},
        C{{"ColResponsableTelPortable", Tige("TelephonePort"), Commune, 92, true},
          TelephonePortableResponsableCourant, 20},
        C{{"ColResponsableAutreTelephone",
           TitresColonne("WinColonAutreTelephoneCourt", "WinColonAutreTelephoneTelephone"), Commune, 92, true},
          AutreTelephoneResponsableCourant, 20},
        C{{"ColResponsableEmail", UneCle("WinColonEmailCourt"),
           LargeursColonne(160, 180, 200, 200, 210, 220, 230, 200), 92, true},
          EMailResponsableCourant, 50},
        C{{"ColResponsableAvecSMS", UneCle("WinColonSMSCourt"), Commune, 92, true}, nullptr, 0},
    };
#undef Tige
#undef UneCle
}

std::string TexteResp(uint8_t colonne)
{
    const TColonneResponsable* c = ModeleLignesResponsables().Colonne(colonne);
    return c != nullptr && c->Texte != nullptr ? c->Texte() : std::string();
}

// The value of a column (1 to 15) for the current guardian.
ValeurResponsable ValeurRespCourant(uint8_t colonne)
{
    ValeurResponsable v;
    if (colonne == ColonneResponsable::AvecSMS)
        v.Nombre = RespCourant()->AvecSMS != 0 ? 1 : 0;
    else
        v.Texte = TexteResp(colonne);
    return v;
}


// The keys of the current row from its guardian, written back.
void CalculerClesLigneResp(ContenuListeResponsables& c)
{
    LigneResponsable* h = c.Lignes;
    TResponsable* r = RespCourant();
    const uint32_t ligne = XiNumeroCourant(h);
    if (ligne == 0 || r == nullptr || !XiLireArticle(r, h->Responsable))
        return;
    const ValeurResponsable primaire = ValeurColonneResponsable(c, c.Primaire, false);
    const ValeurResponsable secondaire = ValeurColonneResponsable(c, c.Secondaire, false);
    const uint32_t rang = XiPositionDeArticle(r, h->Responsable, IndexIdentiteResponsables);
    XiLireArticle(h, ligne);
    h->NombrePrimaire = primaire.Nombre;
    cadre::PoserTexte(h->TextePrimaire, 0, sizeof h->TextePrimaire, primaire.Texte);
    h->NombreSecondaire = secondaire.Nombre;
    cadre::PoserTexte(h->TexteSecondaire, 0, sizeof h->TexteSecondaire, secondaire.Texte);
    h->RangIdentite = rang;
    XiModifier(h);
}

void SelectionResp(uint8_t liste, TListeCardinaux& selection)
{
    if (const auto& s = CrochetsDeLaListeResponsables().Selection)
        s(liste, selection);
}

// The sorter of the guardian lists: the screen list's content re-sorted on its two columns.
bool TrierContenuResp(uint8_t liste, uint8_t primaire, uint8_t secondaire)
{
    if (liste != 0 || ContenuResponsables.Lignes == nullptr)
        return false;
    TrierContenuListeResponsables(ContenuResponsables, primaire, secondaire);
    return true;
}

} // namespace aff_responsables

using namespace aff_responsables;

const std::vector<TColonneResponsable>& ColonnesResponsables()
{
    return TableColonnesConstruite(GColonnesResp, ConstruireColonnesResp);
}

ValeurResponsable TModeleLignesResponsables::Valeur(uint32_t responsable, uint8_t colonne) const
{
    ValeurResponsable v;
    TResponsable* r = RespCourant();
    if (colonne < 1 || colonne >= ColonnesResponsables().size()) {
        v.SansValeur = true;
        return v;
    }
    if (r == nullptr || responsable == 0)
        return v;
    XiPositionGuard garde(r);
    return XiLireArticle(r, responsable) ? ValeurRespCourant(colonne) : v;
}

const TModeleLignesResponsables& ModeleLignesResponsables() { return ModeleUniqueDuGenre<TModeleLignesResponsables>(); }

uint8_t LongueurSaisieResponsable(uint8_t colonne)
{
    const TColonneResponsable* c = ModeleLignesResponsables().Colonne(colonne);
    return c != nullptr ? c->LongueurSaisie : 0;
}

uint8_t NormaliserFiltreResponsables(uint8_t filtre)
{
    for (uint8_t bit : {FiltreResponsables::Selection, FiltreResponsables::SecondeListe, FiltreResponsables::Tous})
        if ((filtre & bit) != 0)
            return bit;
    return FiltreResponsables::Extraits;
}

void LibererContenuListeResponsables(ContenuListeResponsables& contenu) { LibererLignes(contenu.Lignes); }

void RemplirContenuListeResponsables(ContenuListeResponsables& contenu, uint8_t primaire, uint8_t secondaire,
                                     uint8_t filtre)
{
    LibererContenuListeResponsables(contenu);
    contenu.Filtre = NormaliserFiltreResponsables(filtre);
    CreerLignesResp(contenu);
    if (TResponsable* r = RespCourant()) {
        XiPositionGuard garde(r);
        if ((contenu.Filtre & (FiltreResponsables::Selection | FiltreResponsables::SecondeListe)) != 0) {
            TListeCardinaux liste;
            InitialiserListeCardinaux(liste);
            SelectionResp((contenu.Filtre & FiltreResponsables::Selection) != 0 ? 1 : 2, liste);
            for (uint32_t i = 0; i < liste.Nombre; ++i)
                if (XiLireArticle(r, liste.Elements[i]))
                    AjouterLigneResp(contenu);
            LibererListeCardinaux(liste);
        } else {
            for (uint32_t n : cadre::NumerosDansIndex(TableResponsable, IndexIdentiteResponsables))
                if (XiLireArticle(r, n))
                    AjouterLigneResp(contenu);
        }
    }
    TrierContenuListeResponsables(contenu, primaire, secondaire);
}

void TrierContenuListeResponsables(ContenuListeResponsables& contenu, uint8_t primaire, uint8_t secondaire)
{
    contenu.Primaire = primaire;
    contenu.Secondaire = secondaire;
    LigneResponsable* h = contenu.Lignes;
    TResponsable* r = RespCourant();
    if (h == nullptr || r == nullptr)
        return;
    XiPositionGuard garde(r);
    XiPositionGuard gardeLignes(h);
    // Rewriting a row moves it in the display order: walk the rows by record number.
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        CalculerClesLigneResp(contenu);
}

void EpurerContenuListeResponsables(ContenuListeResponsables& contenu)
{
    LigneResponsable* h = contenu.Lignes;
    EpurerLignes(h, IndexLignesResponsables::Affichage, 1, [h](int) { return ResponsableExiste(h->Responsable); });
}

uint32_t NombreLignesResponsables(const ContenuListeResponsables& c) { return LignesResp::Nombre(c.Lignes); }

bool AccederLigneResponsable(ContenuListeResponsables& contenu, uint32_t position)
{
    LigneResponsable* h = contenu.Lignes;
    TResponsable* r = RespCourant();
    if (h == nullptr || r == nullptr || position == 0 ||
        !XiAllerALaPosition(h, IndexLignesResponsables::Affichage, position))
        return false;
    return XiLireArticle(r, h->Responsable);
}

uint32_t ResponsableALaPosition(const ContenuListeResponsables& contenu, uint32_t position)
{
    return LignesResp::CodeALaPosition(contenu.Lignes, position);
}
uint32_t PositionDuResponsable(const ContenuListeResponsables& contenu, uint32_t responsable)
{
    return LignesResp::PositionDuCode(contenu.Lignes, responsable);
}

ValeurResponsable ValeurColonneResponsable(ContenuListeResponsables& contenu, uint8_t colonne, bool sauver)
{
    ValeurResponsable v;
    if (colonne < 1 || colonne >= NombreColonnesResponsables) {
        v.SansValeur = true;
        return v;
    }
    TResponsable* r = RespCourant();
    if (r == nullptr)
        return v;
    std::optional<XiPositionGuard> garde;
    if (sauver) {
        garde.emplace(r);
        if (contenu.Lignes == nullptr || XiNumeroCourant(contenu.Lignes) == 0 ||
            !XiLireArticle(r, contenu.Lignes->Responsable))
            return v;
    }
    return XiNumeroCourant(r) != 0 ? ValeurRespCourant(colonne) : v;
}

ValeurResponsable ValeurColonneLigneResponsable(ContenuListeResponsables& contenu, uint32_t position, uint8_t colonne)
{
    LigneResponsable* h = contenu.Lignes;
    if (h != nullptr && position != 0) {
        XiPositionGuard garde(h);
        if (XiAllerALaPosition(h, IndexLignesResponsables::Affichage, position) && ResponsableExiste(h->Responsable))
            return ValeurColonneResponsable(contenu, colonne, true);
    }
    ValeurResponsable v;
    v.SansValeur = true;
    return v;
}

uint32_t ChercherLigneResponsable(ContenuListeResponsables& contenu, std::string_view texte)
{
    return PositionDuTexteTape(
        contenu.Lignes, IndexLignesResponsables::Texte, IndexLignesResponsables::Affichage,
        [&](LigneResponsable& l) { cadre::PoserTexte(l.TextePrimaire, 0, sizeof l.TextePrimaire, texte); },
        [](LigneResponsable&) { return true; });
}

std::string TexteFantomeResponsables()
{
    TListeCardinaux selection;
    InitialiserListeCardinaux(selection);
    SelectionResp(1, selection);
    std::string texte;
    if (selection.Nombre == 1)
        texte = NomCompletResponsable(selection.Elements[0]);
    else if (selection.Nombre > 1)
        texte = TraduireCle("WinAffSalleselection");
    LibererListeCardinaux(selection);
    return texte;
}

// ---- Deletion and extraction ------------------------------------------------------------------------

void SupprimerResponsablesSelectionnes()
{
    if (RespCourant() == nullptr)
        return;
    TypeMultiEditionListeResponsables m;
    InitialiserListeCardinaux(m.Responsables);
    SelectionResp(2, m.Responsables);
    const uint32_t nombre = m.Responsables.Nombre;
    if (nombre > 0) {
        const std::string question =
            nombre == 1 ? TraduireCleFormat(m.ConfirmationUn, {NomCompletResponsable(m.Responsables.Elements[0])})
                        : TraduireCleFormat(m.ConfirmationPlusieurs, {int32_t(nombre)});
        m.Confirme = AfficherMessage(true, question, "", 1, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0,
                                     0, true) == ResultatMessage::Oui;
    }
    if (m.Confirme) {
        SupprimerResponsables(m.Responsables);
        if (m.Responsables.Nombre > 0) {
            if (const auto& s = CrochetsDeLaListeResponsables().Selectionner)
                s(m.Responsables);
            const std::string erreur =
                m.Responsables.Nombre == 1
                    ? TraduireCleFormat(m.ErreurUn, {NomCompletResponsable(m.Responsables.Elements[0])})
                    : TraduireCleFormat(m.ErreurPlusieurs, {int32_t(m.Responsables.Nombre)});
            AfficherMessage(true, erreur, "", 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
        }
    }
    LibererListeCardinaux(m.Responsables);
    if (nombre > 0)
        ActualiserAffichagesListes(3);
}

bool EstExtraitResponsable(uint32_t responsable)
{
    TResponsable* r = RespCourant();
    if (r == nullptr)
        return false;
    XiPositionGuard garde(r);
    return XiLireArticle(r, responsable) && r->EstExtrait != 0;
}

bool FixerExtractionResponsable(uint32_t responsable, bool extrait)
{
    TResponsable* r = RespCourant();
    if (r == nullptr || responsable == 0 || !XiLireArticle(r, responsable))
        return false;
    if ((r->EstExtrait != 0) == extrait)
        return true;
    r->EstExtrait = extrait ? 1 : 0;
    return XiModifier(r);
}

void ExtraireResponsables(uint8_t mode)
{
    TResponsable* r = RespCourant();
    if (!ExtraireGenreSelonLeMode(
            r, &TResponsable::EstExtrait, mode, [](TListeCardinaux& selection) { SelectionResp(1, selection); },
            [](uint32_t responsable) { return responsable; },
            [r](bool extrait) { FixerExtractionResponsable(XiNumeroCourant(r), extrait); }))
        return;
    if (mode == 0)
        ClasseFiltreResponsables = ClasseSansNom();
    ActualiserAffichagesListes(7);
}

void ExtraireResponsablesDeClasse(uint32_t classe)
{
    TResponsable* r = RespCourant();
    auto* lien = cadre::Article<TResponsablesEleve>(TableResponsablesEleve);
    if (r == nullptr)
        return;
    TListeCardinaux deClasse;
    InitialiserListeCardinaux(deClasse);
    {
        XiPositionGuard garde(r);
        if (lien != nullptr) {
            XiPositionGuard gardeLien(lien);
            ParcourirElevesDeClasse(classe, [&] {
                if (ChercherResponsablesEleveCourant()) {
                    for (uint32_t g : {lien->Responsable1, lien->Responsable2})
                        if (g != 0)
                            AjouterDansListeTrieeSansDoublon(g, deClasse);
                }
                return false;
            });
        }
        for (uint32_t n : cadre::NumerosDansIndex(TableResponsable, 0)) {
            uint32_t position = 0;
            FixerExtractionResponsable(n, ChercherDansListeTriee(n, deClasse, position));
        }
    }
    LibererListeCardinaux(deClasse);
}

void InscrireWinAffResponsable()
{
    VOK_UNITE_INSCRITE();
    InscrireTableColonnesDuGenre(GenreListeColonnes::Responsables, ColonnesResponsables());
    ClasseFiltreResponsables = 0;
    CrochetsDesTrisContenus().Responsables = TrierContenuResp;
}

std::vector<uint32_t> ResponsablesDesLignesParArticle(const ContenuListeResponsables& contenu)
{
    std::vector<uint32_t> responsables;
    PourChaqueLigneParArticle(contenu.Lignes, [&responsables](const LigneResponsable& l) {
        responsables.push_back(l.Responsable);
        return true;
    });
    return responsables;
}

void EmpilerPositionsResponsables(const ContenuListeResponsables& contenu)
{
    EmpilerPositions({cadre::Handle(TableResponsable), contenu.Lignes});
}

void DepilerPositionsResponsables(const ContenuListeResponsables& contenu)
{
    DepilerPositions({cadre::Handle(TableResponsable), contenu.Lignes});
}

uint32_t NumeroResponsableCourant() { return NumeroCourantDe(cadre::Handle(TableResponsable)); }

bool RendreResponsableCourant(uint32_t responsable) { return RendreCourantDe(cadre::Handle(TableResponsable), responsable); }

std::vector<uint32_t> EnfantsDeResponsableParNom(uint32_t responsable, uint32_t sauf)
{
    std::vector<uint32_t> positions;
    TEleve* e = cadre::Article<TEleve>(TableEleve);
    if (e == nullptr)
        return positions;
    XiPositionGuard garde(e);
    ParcourirEnfantsDeResponsable(responsable, [&] {
        if (sauf == 0 || XiNumeroCourant(e) != sauf) {
            const uint32_t position = XiPositionCourante(e, 3);
            if (std::find(positions.begin(), positions.end(), position) == positions.end())
                positions.push_back(position);
        }
        return false;
    });
    std::sort(positions.begin(), positions.end());
    for (uint32_t& p : positions)
        p = XiArticleALaPosition(e, p, 3);
    return positions;
}

uint32_t CiviliteDeResponsable(uint32_t responsable)
{
    TResponsable* r = cadre::Article<TResponsable>(TableResponsable);
    return SurArticleLu(r, responsable, uint32_t(0), [r] { return uint32_t(r->Civilite); });
}

bool AvecSMSResponsable(uint32_t responsable)
{
    TResponsable* r = cadre::Article<TResponsable>(TableResponsable);
    return SurArticleLu(r, responsable, false, [r] { return r->AvecSMS != 0; });
}

uint32_t VilleCourante() { return EntreeCourante(TypeListeEdition::Villes); }

uint32_t PaysCourant() { return EntreeCourante(TypeListeEdition::Pays); }
