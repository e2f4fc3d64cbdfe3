/*
 * Lays out the printed lists of wishes as one flat sequence of rows, where the row count modulo
 * the page capacity tells how far down the current page is. For each list, meetings are loaded
 * into the meetings module's shared content, sorted and copied out, then appended as title,
 * headers and wishes. Loading, sorting and reading go through that same content, so they keep this
 * order with no other load in between. Each list fills its last page with blank rows, so the next
 * one starts at the top of a page.
 */
#include "meetings/LignesImpressionVoeux.h"

#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/LignesRencontres.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>

namespace lignes_impression_voeux {

using G = GenreLigneImpVoeu;

// A wish line goes on the page only while it leaves two rows free.
constexpr uint32_t RangsDUnVoeu = 3;

// Civility and name, a missing civility left out with its blank.
std::string CiviliteEtNom(uint32_t responsable)
{
    const std::string civilite = LibelleCiviliteResponsable(responsable);
    return (civilite.empty() ? "" : civilite + " ") + NomResponsable(responsable);
}

// The wish lines made rows of one list, under its title (none when empty), ending its page.
void AjouterListe(TLignesImpressionVoeux& lignes, const std::string& titre, const std::vector<TLigneRencontre>& voeux)
{
    // Nothing checks for room here: the title, its blank row and the headers rely on the previous
    // list having filled its page.
    if (!titre.empty()) {
        TLigneImpVoeu t = TLignesImpressionVoeux::NouvelleLigne(G::TitreListe);
        t.Texte = titre.substr(0, 255);
        lignes.Ajouter(std::move(t));
        lignes.AjouterLignes(1);
    }
    lignes.AjouterLignes(1, G::Colonnes1);
    lignes.AjouterLignes(1, G::Colonnes2);
    for (const TLigneRencontre& v : voeux) {
        // With 8 rows per page and a title, four rows precede the first wish: 3 + 4 is below 8, so
        // it takes row 5. For the second, 3 + 5 reaches 8: three blanks close the page, two
        // headers open the next, and the wish is its third row.
        lignes.SautDePageSiNecessaire(RangsDUnVoeu, true);
        TLigneImpVoeu l = TLignesImpressionVoeux::NouvelleLigne(G::Liste);
        l.Eleve = v.Eleve;
        l.Responsable1 = v.Responsable1;
        l.Responsable2 = v.Responsable2;
        l.Professeur = v.Professeur;
        l.Matiere = v.Matiere;
        l.VoeuEleve = v.VoeuEleve;
        l.VoeuProfesseur = v.VoeuProfesseur;
        l.Etat = v.Etat;
        lignes.Ajouter(std::move(l));
    }
    lignes.FinDeListe();
}

std::vector<TLigneRencontre> LignesDuContenu()
{
    // Positions follow the current sort, so sorting comes before the first read.
    TrierContenuListeRencontres(AffichagesRencontres().TriDesiderataAutres, GenreAffichageRencontres::Eleves);
    std::vector<TLigneRencontre> voeux;
    const uint32_t n = NombreLignesRencontres();
    voeux.reserve(n);
    // Positions run from 1 to n. The vector holds copies, so loading another student afterwards
    // leaves these rows as they are.
    for (uint32_t position = 1; position <= n; ++position)
        voeux.push_back(LigneRencontre(position));
    return voeux;
}

} // namespace lignes_impression_voeux
namespace liv = lignes_impression_voeux;

// The floor of 1 keeps the modulo in LignesSurPage from dividing by zero.
TLignesImpressionVoeux::TLignesImpressionVoeux(uint32_t lignesParPage)
    : FParPage(std::max<uint32_t>(lignesParPage, 1))
{
}

void TLignesImpressionVoeux::FinDeListe()
{
    // At the top of a page the subtraction would give a whole page of blanks, hence the test.
    if (LignesSurPage() != 0)
        AjouterLignes(FParPage - LignesSurPage());
}

TLigneImpVoeu TLignesImpressionVoeux::NouvelleLigne(GenreLigneImpVoeu genre)
{
    TLigneImpVoeu l;
    l.Genre = genre;
    return l;
}

void TLignesImpressionVoeux::AjouterLignes(uint32_t n, GenreLigneImpVoeu genre)
{
    for (uint32_t i = 0; i < n; ++i)
        Ajouter(NouvelleLigne(genre));
}

void TLignesImpressionVoeux::AjouterEntetes()
{
    AjouterLignes(1, liv::G::Colonnes1);
    AjouterLignes(1, liv::G::Colonnes2);
}

bool TLignesImpressionVoeux::SautDePageSiNecessaire(uint32_t n, bool entetes)
{
    bool saut = false;
    if (LignesSurPage() == 0) {
        saut = true;
        if (entetes)
            AjouterEntetes();
    }
    // Both tests can succeed in one call: on a page of 5, the headers just added give 3 + 2 = 5,
    // so that page is closed and they are repeated on the next. There is no loop, so a page too
    // small for n rows still lets the caller go on.
    if (n + LignesSurPage() >= FParPage) {
        saut = true;
        FinDeListe();
        if (entetes)
            AjouterEntetes();
    }
    return saut;
}

std::vector<TLigneRencontre> LignesVoeuxEleve(uint32_t eleve, int32_t type)
{
    CreerContenuListeRencontres();
    AjouterRencontresRessource(eleve, uint8_t(type), false, false);
    return liv::LignesDuContenu();
}

bool AvecColonnesEleveVoeux(const std::vector<uint32_t>& eleves, bool uneListeParEleve)
{
    // The empty case must leave first, because the last line reads eleves[0].
    if (eleves.empty() || uneListeParEleve)
        return false;
    return eleves.size() >= 2 || RencontresSepareesEleve(eleves[0]);
}

std::string TitreListeVoeux(uint32_t eleve, uint32_t responsable)
{
    // With responsable 0, guardians whose number is 0 are skipped, so a single guardian gives no "
    // et ".
    std::string texte;
    if (responsable != 0)
        texte = NomCompletResponsableImpression(responsable);
    else
        for (const uint32_t r : {Responsable1Eleve(eleve), Responsable2Eleve(eleve)})
            if (r != 0)
                texte += (texte.empty() ? "" : " et ") + liv::CiviliteEtNom(r);
    return texte + "   -   " + TraduireCle("WinConstEleve") + " : " + NomEleve(eleve);
}

std::vector<TLigneImpVoeu> ConstruireListesVoeux(const std::vector<uint32_t>& eleves, bool uneListeParEleve,
                                                 uint32_t lignesParPage)
{
    TLignesImpressionVoeux lignes(lignesParPage);
    const size_t n = eleves.size();
    std::vector<uint32_t> communs;
    for (const uint32_t e : eleves) {
        const bool separees = RencontresSepareesEleve(e);
        if (uneListeParEleve || (n == 1 && !separees)) {
            if (!separees) {
                liv::AjouterListe(lignes, TitreListeVoeux(e, 0), LignesVoeuxEleve(e, OngletResponsable::Eleve));
                continue;
            }
            // Each invited guardian gets a list; if neither is invited, the student gets none.
            // When only one guardian is recorded, the list takes all the student's wishes instead
            // of those linked to one side.
            const uint32_t r1 = Responsable1Eleve(e), r2 = Responsable2Eleve(e);
            const bool deux = r1 != 0 && r2 != 0;
            if (r1 != 0 && Responsable1ConvoqueEleve(e))
                liv::AjouterListe(lignes, TitreListeVoeux(e, r1),
                                  LignesVoeuxEleve(e, deux ? OngletResponsable::Premier : OngletResponsable::Eleve));
            if (r2 != 0 && Responsable2ConvoqueEleve(e))
                liv::AjouterListe(lignes, TitreListeVoeux(e, r2),
                                  LignesVoeuxEleve(e, deux ? OngletResponsable::Second : OngletResponsable::Eleve));
        } else if (n == 1)
            liv::AjouterListe(lignes, std::string(), LignesVoeuxEleve(e, OngletResponsable::Eleve));
        else
            communs.push_back(e);
    }
    // All these students are loaded before the single sort, so their wishes are ordered together
    // and not student by student.
    if (!communs.empty()) {
        CreerContenuListeRencontres();
        for (const uint32_t e : communs)
            AjouterRencontresRessource(e, OngletResponsable::Eleve, false, false);
        liv::AjouterListe(lignes, std::string(), liv::LignesDuContenu());
    }
    return lignes.Prendre();
}
