/*
 * Gathers what the printing, e-mail and HTML routines share: resource tables, name tags,
 * recipients, saved options and conversions between the numberings of genres. Lists are filled
 * through hooks that other code installs: RemplirContenuListeImp picks the hook of a print genre,
 * gives it the flags of the scope and stores the lines in one static list per genre, from which
 * AjouterLignesContenuListe builds a table of resource and genre pairs. Those lists and the hooks
 * are shared by the whole program without a lock, so a new fill replaces what an earlier caller
 * was reading. Genres of print, grid, resource and HTML are separate numberings that must pass
 * through TConvertisseurGenre.
 */
#include "printing/WinImpressionCommunVOK.h"

#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace impression_commun {

// Bits of the course filter of the grid options.
constexpr uint8_t FiltreClassePourClasse = 1 << 1, FiltrePartiePourClasse = 1 << 2, FiltreClassePourPartie = 1 << 3,
                  FiltrePartiePourPartie = 1 << 4, FiltreComposantePourGroupe = 1 << 5;

// Only spaces are trimmed, not tabs or line ends. "  Anne " starts at 2 and ends at 5, so 4
// characters are kept; a text of spaces alone gives an empty one.
std::string Rogner(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

void RemplacerToutesOccurrences(std::string& texte, const std::string& cle, const std::string& valeur)
{
    if (cle.empty())
        return;
    // The search resumes after the inserted value. A value that contains the key is therefore not
    // replaced again, which would never end: with "a" to "aa", "a-a" becomes "aa-aa".
    for (size_t p = texte.find(cle); p != std::string::npos; p = texte.find(cle, p + valeur.size()))
        texte.replace(p, cle.size(), valeur);
}

// The content lists as last filled, by print genre 2 to 6.
std::array<TLignesContenuListeImp, 5>& Contenus()
{
    static std::array<TLignesContenuListeImp, 5> contenus;
    return contenus;
}

// Null means that the genre has no content list. A pointer to an empty function means that the
// list exists but no hook is installed, so callers test both. Genres must come without their top
// bit.
const CrochetsImpressionCommun::TRemplissage* Remplissage(uint8_t genre)
{
    CrochetsImpressionCommun& c = CrochetsDeImpressionCommun();
    switch (genre) {
    case ImpEmploiProfesseurs:
        return &c.RemplirContenuListeProfesseurs;
    case ImpEmploiClasses:
        return &c.RemplirContenuListeClasses;
    case ImpEmploiEleves:
        return &c.RemplirContenuListeEleves;
    case ImpEmploiGroupes:
        return &c.RemplirContenuListeGroupes;
    case ImpEmploiSalles:
        return &c.RemplirContenuListeSalles;
    default:
        return nullptr;
    }
}

// Without a hook the answer is false and both arguments keep the caller's values.
bool RessourceCourante(uint32_t& ressource, uint8_t& genre)
{
    const auto& crochet = CrochetsDeImpressionCommun().RessourceAffichageCourant;
    return crochet && crochet(ressource, genre);
}

} // namespace impression_commun

// ---- TTableRessourcesImp

void TTableRessourcesImp::Vider()
{
    // The capacity count goes back to 0 together with the storage, so that the next Ajouter
    // reserves again from the first step.
    FPaires.clear();
    FPaires.shrink_to_fit();
    FCapacite = 0;
}

// Room grows by FPas pairs at a time. Duplicates are accepted here; Dedoublonner removes them
// afterwards.
void TTableRessourcesImp::Ajouter(uint32_t ressource, uint8_t genre)
{
    if (FPaires.size() >= FCapacite) {
        FCapacite += FPas;
        FPaires.reserve(FCapacite);
    }
    FPaires.emplace_back(ressource, genre);
}

void TTableRessourcesImp::AjouterTable(const TTableRessourcesImp& autre)
{
    // The count is read before the loop, so a table added to itself is doubled once instead of
    // growing without end.
    const uint32_t n = autre.Nombre();
    for (uint32_t i = 0; i < n; ++i)
        Ajouter(autre.Ressource(i), autre.Genre(i));
}

void TTableRessourcesImp::AjouterIndices(const TTableauIndices& indices, uint8_t genre)
{
    // These indices run from 1 to NombreElements inclusive, unlike the pairs, which count from 0.
    for (int32_t i = 1; i <= indices.NombreElements; ++i)
        Ajouter(indices.Element(i), genre);
}

bool TTableRessourcesImp::Chercher(uint32_t ressource, uint8_t genre, uint32_t& index) const
{
    // Both resource and genre must match, since the same number can occur under several genres.
    // The first match wins, and `index` is left alone when there is none.
    const auto it = std::find(FPaires.begin(), FPaires.end(), std::make_pair(ressource, genre));
    if (it == FPaires.end())
        return false;
    index = static_cast<uint32_t>(it - FPaires.begin());
    return true;
}

void TTableRessourcesImp::Dedoublonner()
{
    std::set<std::pair<uint32_t, uint8_t>> vus;
    // The first of equal pairs stays and the order is kept: (5,1) (7,1) (5,1) (5,2) becomes (5,1)
    // (7,1) (5,2). The set is captured by reference so that copies of the predicate share it.
    std::erase_if(FPaires, [&vus](const auto& paire) { return !vus.insert(paire).second; });
}

// ---- TTableRelationRessourcesImpObjet

bool TTableRelationRessourcesImpObjet::Ajouter(uint32_t ressource, uint8_t genre, TObjetAttache* objet)
{
    uint32_t index = 0;
    // On false the object has not been taken, even by a table that owns its objects, and remains
    // the caller's to free.
    if (!FDoublonsPermis && Chercher(ressource, genre, index))
        return false;
    FElements.push_back({ressource, genre, objet});
    return true;
}

bool TTableRelationRessourcesImpObjet::Chercher(uint32_t ressource, uint8_t genre, uint32_t& index) const
{
    for (size_t i = 0; i < FElements.size(); ++i) {
        if (FElements[i].Ressource == ressource && FElements[i].Genre == genre) {
            index = static_cast<uint32_t>(i);
            return true;
        }
    }
    return false;
}

void TTableRelationRessourcesImpObjet::Vider()
{
    // An owning table deletes one object per element, so the same pointer must not be entered
    // twice in it.
    if (FObjetsPossedes)
        for (TElement& e : FElements)
            delete e.Objet;
    FElements.clear();
}

// ---- TBaliseImp

void TBaliseImp::Libelle(uint8_t sorte, std::string& texte)
{
    static const char* const Libelles[] = {"Nom élève", "Nom professeur", "Nom classe/partie", "Nom responsable"};
    texte = sorte < 4 ? Libelles[sorte] : "";
}

// Kind 1 gives "<<Nom professeur>>". An unknown kind gives an empty tag, which
// RemplacerToutesOccurrences ignores.
void TBaliseImp::Balise(uint8_t sorte, std::string& texte)
{
    Libelle(sorte, texte);
    if (!texte.empty())
        texte = "<<" + texte + ">>";
}

// Each resource replaces every occurrence of its tag, so with two teachers the first one fills the
// text and the second finds nothing left. Classes and parts share one tag, and whichever comes
// first in the table takes it. With `html` the name is escaped, while the tag is searched in its
// plain form. The tag of the responsable is left for RemplacerBaliseResponsable.
void TBaliseImp::RemplacerBalises(const std::string& texte, const TTableRessourcesImp* ressources,
                                  std::string& resultat, bool html)
{
    resultat = texte;
    if (ressources == nullptr)
        return;
    const auto remplacer = [&](uint8_t sorte, const std::string& nom) {
        std::string balise;
        Balise(sorte, balise);
        impression_commun::RemplacerToutesOccurrences(resultat, balise,
                                                      html ? TNoeudTexteHtml::EchapperHtml(nom, true) : nom);
    };
    for (uint32_t i = 0; i < ressources->Nombre(); ++i) {
        const uint32_t r = ressources->Ressource(i);
        switch (ressources->Genre(i)) {
        case ProfesseurImp:
            remplacer(1, NomCompletProfesseur(r, 2));
            break;
        case ClasseImp:
            remplacer(2, TraduireCle("WinConstClasseMin") + " " + NomClasse(r));
            break;
        case PartieImp:
            remplacer(2, TraduireCle("WinConstPartieMin") + " " + NomPartie(r, 2));
            break;
        case EleveImp:
            remplacer(0, NomPrenomEleve(r));
            break;
        default:
            break;
        }
    }
}

void TBaliseImp::RemplacerBaliseResponsable(const std::string& texte, uint32_t responsable, std::string& resultat,
                                            bool html)
{
    resultat = texte;
    std::string balise;
    Balise(3, balise);
    // Trimming removes the joining space when the name or the first names are empty.
    const std::string nom =
        impression_commun::Rogner(NomResponsable(responsable) + " " + PrenomsResponsable(responsable));
    impression_commun::RemplacerToutesOccurrences(resultat, balise,
                                                  html ? TNoeudTexteHtml::EchapperHtml(nom, true) : nom);
}

// ---- TTableEmailDestinataires

bool TTableEmailDestinataires::AdresseValide(const std::string& adresse)
{
    if (adresse.empty() || adresse.find_first_of("\r\n") != std::string::npos)
        return false;
    const auto arobase = adresse.find('@');
    return arobase != std::string::npos && adresse.find('.', arobase + 1) != std::string::npos;
}

bool TTableEmailDestinataires::Ajouter(const std::string& nom, const std::string& adresse)
{
    // Addresses are compared exactly, upper and lower case included. For an address already
    // present, the first name entered stays.
    if (!AdresseValide(adresse) || Existe(adresse))
        return false;
    FEntrees.emplace_back(nom, adresse);
    return true;
}

bool TTableEmailDestinataires::Existe(const std::string& adresse) const
{
    return std::any_of(FEntrees.begin(), FEntrees.end(), [&](const auto& e) { return e.second == adresse; });
}

void TTableEmailDestinataires::NomDeAdresse(const std::string& adresse, std::string& nom) const
{
    nom.clear();
    for (const auto& e : FEntrees) {
        if (e.second == adresse) {
            nom = e.first;
            return;
        }
    }
}

// Adds to the entries already held without clearing them, so an address present before keeps its
// name. Entries are read by position, and their keys (No0, No1...) do not matter.
void TTableEmailDestinataires::Charger(const TProprietes& proprietes)
{
    TypeValeurPropriete valeur;
    if (!proprietes.Chercher("TableDestinataires", valeur) || valeur.Genre != tvProprietes ||
        valeur.Proprietes == nullptr)
        return;
    const TProprietes& table = *valeur.Proprietes;
    for (int32_t i = 0; i < table.Nombre(); ++i) {
        const auto [nom, entree] = table.Element(i);
        if (entree.Genre != tvProprietes || entree.Proprietes == nullptr)
            continue;
        std::string adresse = entree.Proprietes->LireChaine("Email", "");
        if (const auto fin = adresse.find("\r\n"); fin != std::string::npos)
            adresse.resize(fin);
        Ajouter(entree.Proprietes->LireChaine("Nom", ""), adresse);
    }
}

void TTableEmailDestinataires::Enregistrer(TProprietes& proprietes) const
{
    // An existing table is emptied first, otherwise entries of a longer earlier list would remain
    // after the new ones.
    TypeValeurPropriete valeur;
    if (proprietes.Chercher("TableDestinataires", valeur) && valeur.Genre == tvProprietes &&
        valeur.Proprietes != nullptr)
        valeur.Proprietes->Vider();
    else
        proprietes.Ajouter("TableDestinataires", ValeurProprietes(new TProprietes()));
    for (size_t i = 0; i < FEntrees.size(); ++i) {
        const std::string chemin = "TableDestinataires.No" + std::to_string(i);
        // The node is added before its fields, whose paths lead through it:
        // TableDestinataires.No0, then No0.Nom and No0.Email.
        proprietes.Ajouter(chemin, ValeurProprietes(new TProprietes()));
        proprietes.Ajouter(chemin + ".Nom", ValeurChaine(FEntrees[i].first));
        proprietes.Ajouter(chemin + ".Email", ValeurChaine(FEntrees[i].second));
    }
}

// ---- TOptionsImpressionCommun

void TOptionsImpressionCommun::Charger(const TProprietes& proprietes)
{
    TypeValeurPropriete valeur;
    if (proprietes.Chercher("Email.DestinatairesAutres", valeur) && valeur.Genre == tvProprietes &&
        valeur.Proprietes != nullptr)
        Destinataires.Charger(*valeur.Proprietes);
    // A missing key leaves the present value, so defaults survive older or partial properties.
    if (proprietes.Existe("Patchs.AvecMajFichiersPublies"))
        AvecMajFichiersPublies = proprietes.LireBooleen("Patchs.AvecMajFichiersPublies", AvecMajFichiersPublies);
}

void TOptionsImpressionCommun::Enregistrer(TProprietes& proprietes) const
{
    // Everything in `proprietes` is dropped, not just the keys written below, so the caller must
    // give a node reserved for these options.
    proprietes.Vider();
    proprietes.Ajouter("Email", ValeurProprietes(new TProprietes()));
    auto* autres = new TProprietes();
    proprietes.Ajouter("Email.DestinatairesAutres", ValeurProprietes(autres));
    // The recipients are written through the pointer after it was inserted, which relies on the
    // tree holding that very object.
    Destinataires.Enregistrer(*autres);
    proprietes.Ajouter("Patchs", ValeurProprietes(new TProprietes()));
    proprietes.Ajouter("Patchs.AvecMajFichiersPublies", ValeurBooleen(AvecMajFichiersPublies));
}

// ---- TConvertisseurGenre

TypeGenreRessourceGrilleImp TConvertisseurGenre::GenreGrilleDeGenreImpression(uint8_t genre)
{
    // The top bit of a print genre is ignored. The current display is resolved through the hook,
    // and an unlisted genre falls back to teachers.
    switch (genre & 0x7F) {
    case ImpEmploiClasses:
        return ClasseImp;
    case ImpEmploiEleves:
        return EleveImp;
    case ImpEmploiGroupes:
        return GroupeImp;
    case ImpEmploiSalles:
        return SalleImp;
    case ImpEmploiAffichageCourant:
        return GenreGrilleCourant();
    default:
        return ProfesseurImp;
    }
}

uint8_t TConvertisseurGenre::GenreImpressionDeGenreGrille(uint8_t genre)
{
    switch (genre) {
    case GroupeImp:
        return ImpEmploiGroupes;
    case ClasseImp:
        return ImpEmploiClasses;
    case SalleImp:
        return ImpEmploiSalles;
    case EleveImp:
        return ImpEmploiEleves;
    default:
        return ImpEmploiProfesseurs;
    }
}

// Numbers 1 to 4 are the same in both numberings; anything else becomes a teacher. Genres with a
// path of their own, such as students, must be sorted out before this call, as TableDeGenreGrille
// does.
uint8_t TConvertisseurGenre::GenreRessourceDeGenreGrille(uint8_t genre)
{
    return genre >= 1 && genre <= 4 ? genre : uint8_t{RessProfesseur};
}

uint8_t TConvertisseurGenre::GenrePublicationDeGenreGrille(uint8_t genre)
{
    return genre >= 1 && genre <= 5 ? genre : uint8_t{0};
}

// Codes are the print genre less one: 2 gives 1 and 6 gives 5. GenreImpressionDeCodeHTML is the
// way back, with 0 outside the range.
uint8_t TConvertisseurGenre::CodeHTMLDeGenreImpression(uint8_t genre)
{
    return genre >= 2 && genre <= 6 ? static_cast<uint8_t>(genre - 1) : uint8_t{HtmlImpAucun};
}

uint8_t TConvertisseurGenre::GenreImpressionDeCodeHTML(uint8_t code)
{
    return code >= 1 && code <= 5 ? static_cast<uint8_t>(code + 1) : uint8_t{0};
}

uint8_t TConvertisseurGenre::GenrePublicationDeCodeHTML(uint8_t code)
{
    return code >= 1 && code <= 4 ? static_cast<uint8_t>(code + 1) : uint8_t{0};
}

// Codes 1 and 2 share directory 1, so from 3 on the directory is the code less one, and a
// directory does not tell the code back.
uint8_t TConvertisseurGenre::RepertoireHTMLDeCode(uint8_t code)
{
    switch (code) {
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

TypeGenreRessourceGrilleImp TConvertisseurGenre::GenreGrilleCourant()
{
    uint32_t ressource = 0;
    // A genre that no case below matches, should the hook leave it unset.
    uint8_t genre = 0xFF;
    if (!impression_commun::RessourceCourante(ressource, genre))
        return ProfesseurImp;
    switch (genre) {
    case RessGroupe:
        return GroupeImp;
    case RessClasse:
    // A part is shown in the grid of classes, so printing the current display treats it as a
    // class.
    case RessPartie:
        return ClasseImp;
    case RessSalle:
        return SalleImp;
    default:
        return ProfesseurImp;
    }
}

uint8_t TConvertisseurGenre::GenreImpressionCourant()
{
    return GenreImpressionDeGenreGrille(GenreGrilleCourant());
}

void* TConvertisseurGenre::TableDeGenreGrille(uint8_t genre)
{
    if (genre == EleveImp)
        return TableDeGenreRessourceEx(Octet(TGenreRessourceEx::Eleve));
    if (genre == ParticipantConseilImp)
        return nullptr;
    return TableDeGenreRessource(GenreRessourceDeGenreGrille(genre));
}

void TConvertisseurGenre::AjouterClassesEtPartiesDeEleve(uint32_t eleve, TTableRessources& ressources)
{
    // Classes go in before parts, whatever the order of the student's own links.
    for (uint8_t genre : {RessClasse, RessPartie}) {
        ParcourirRessourcesDeEleve(
            eleve, genre,
            [&ressources, genre](const TVisiteRessource& visite) {
                ressources.Ajouter(visite.Ressource, genre);
                return false;
            },
            nullptr);
    }
}

// ---- Print resource routines

CrochetsImpressionCommun& CrochetsDeImpressionCommun()
{
    static CrochetsImpressionCommun crochets;
    return crochets;
}

// The number from the hook is not used: names come from the records that are current in their
// tables, so nothing may move those between the display and this call. The text is empty when no
// resource is displayed.
void NomRessourceAffichageCourant(std::string& texte)
{
    texte.clear();
    uint32_t ressource = 0;
    uint8_t genre = 0xFF;
    if (!impression_commun::RessourceCourante(ressource, genre))
        return;
    switch (genre) {
    case RessProfesseur:
        texte = NomCompletProfesseurCourant(2);
        break;
    case RessGroupe:
        texte = groupes::NomGroupeCourant();
        break;
    case RessClasse:
        texte = NomClasseCourante();
        break;
    case RessPartie: {
        const uint8_t mode = PreferencesUtilisateur().AffichageNomParties;
        // The preference selects the form of the name: 1 asks for form 3, 2 for form 2, any other
        // value for form 0.
        texte = NomPartieCourante(mode == 1 ? 3 : mode == 2 ? 2 : 0);
        break;
    }
    case RessSalle:
        texte = NomSalleCourante();
        break;
    default:
        break;
    }
}

// Adds to `ressources` without clearing it. The filter counts for classes, parts and groups alone.
// For a class, 2 adds the class, 4 its parts, 6 both and 0 nothing; for a part, bits 8 and 16 set
// the walk's flags, and for a group, bit 32 does.
void RessourcesCoursDeGrille(uint32_t ressource, uint8_t genre, uint8_t filtre, TTableRessources& ressources)
{
    using namespace impression_commun;
    const auto ajouter = [&ressources](const TVisiteRessource& visite) {
        ressources.Ajouter(visite.Ressource, visite.Genre);
        return false;
    };
    switch (genre) {
    case ProfesseurImp:
        ressources.Ajouter(ressource, RessProfesseur);
        break;
    case SalleImp:
        ressources.Ajouter(ressource, RessSalle);
        break;
    case GroupeImp: {
        DrapeauxParcours drapeaux;
        drapeaux.contenus = (filtre & FiltreComposantePourGroupe) != 0;
        ParcourirRessourcesDeGenreAvecEleves(RessGroupe, ressource, ajouter, drapeaux, nullptr);
        break;
    }
    case ClasseImp:
        if ((filtre & FiltreClassePourClasse) != 0)
            ressources.Ajouter(ressource, RessClasse);
        if ((filtre & FiltrePartiePourClasse) != 0) {
            void* parties = TableDeGenreRessource(RessPartie);
            ParcourirPartiesDeLaClasse(ressource, [&ressources, parties]() {
                ressources.Ajouter(XiNumeroCourant(parties), RessPartie);
                return false;
            });
        }
        break;
    case PartieImp: {
        DrapeauxParcours drapeaux;
        drapeaux.parent = (filtre & FiltreClassePourPartie) != 0;
        drapeaux.contenus = (filtre & FiltrePartiePourPartie) != 0;
        ParcourirRessourcesDeGenreAvecEleves(RessPartie, ressource, ajouter, drapeaux, nullptr);
        break;
    }
    case EleveImp:
        TConvertisseurGenre::AjouterClassesEtPartiesDeEleve(ressource, ressources);
        break;
    default:
        break;
    }
}

uint32_t DrapeauxRemplissageImp(uint8_t genre, uint8_t portee)
{
    static constexpr uint32_t Drapeaux[5][3] = {
        {1, 16, 8}, {513, 552, 548}, {0, 2, 1}, {257, 296, 292}, {17, 216, 228}};
    if (genre < 2 || genre > 6 || portee > 2)
        return 0;
    // Rows follow genres 2 to 6 and columns scopes 0 to 2: genre 3 with scope 1 reads row 1,
    // column 1, which is 552. Zero does not mark an error, since genre 4 with scope 0 also holds
    // it.
    return Drapeaux[genre - 2][portee];
}

bool RemplirContenuListeImp(uint8_t genre, uint8_t portee, TTableRessourcesImp* table)
{
    const auto* remplir = impression_commun::Remplissage(genre);
    if (remplir == nullptr)
        return false;
    // A non-null hook pointer proves that the genre lies in 2 to 6, which keeps this index in
    // range. The list is cleared even when no hook is installed, so stale lines are not taken for
    // new ones; the answer is then true with an empty list.
    TLignesContenuListeImp& lignes = impression_commun::Contenus()[genre - 2];
    lignes.clear();
    if (*remplir)
        (*remplir)(DrapeauxRemplissageImp(genre, portee), lignes);
    if (table != nullptr)
        AjouterLignesContenuListe(genre, *table);
    return true;
}

void RemplirRessourcesImp(uint8_t portee, uint8_t genre, TTableRessourcesImp* table)
{
    if (genre != ImpEmploiAffichageCourant) {
        RemplirContenuListeImp(genre, portee, table);
        return;
    }
    uint32_t ressource = 0;
    uint8_t genreRessource = 0xFF;
    // The scope plays no part for the current display. Its genre number is stored unchanged, and
    // numbers above 4 are left out.
    if (table != nullptr && impression_commun::RessourceCourante(ressource, genreRessource) && genreRessource <= 4)
        table->Ajouter(ressource, genreRessource);
}

// The reference is to the shared list: a later fill of that genre or LibererContenuListeImp
// changes it under the reader. Copy the lines to keep them.
const TLignesContenuListeImp& LignesContenuListeImp(uint8_t genre)
{
    static const TLignesContenuListeImp aucune;
    genre &= 0x7F;
    return genre >= 2 && genre <= 6 ? impression_commun::Contenus()[genre - 2] : aucune;
}

void AjouterLignesContenuListe(uint8_t genre, TTableRessourcesImp& table)
{
    genre &= 0x7F;
    for (const TLigneContenuListeImp& l : LignesContenuListeImp(genre)) {
        switch (genre) {
        case ImpEmploiProfesseurs:
            table.Ajouter(l.Ressource, ProfesseurImp);
            break;
        case ImpEmploiClasses:
            // Kind 0 is the class and 1 a part; lines of other kinds are skipped. For groups
            // below, 0 is the group, 1 a class and 2 a part.
            if (l.Sorte <= 1)
                table.Ajouter(l.Ressource, l.Sorte == 0 ? ClasseImp : PartieImp);
            break;
        case ImpEmploiEleves:
            table.Ajouter(l.Ressource, EleveImp);
            break;
        case ImpEmploiGroupes:
            if (l.Sorte <= 2)
                table.Ajouter(l.Ressource, l.Sorte == 0 ? GroupeImp : l.Sorte == 1 ? ClasseImp : PartieImp);
            break;
        case ImpEmploiSalles:
            table.Ajouter(l.Ressource, SalleImp);
            break;
        default:
            break;
        }
    }
}

void LibererContenuListeImp(uint8_t genre)
{
    genre &= 0x7F;
    // The current display has no list of its own, so it stands for the list of the genre shown at
    // this moment.
    if (genre == ImpEmploiAffichageCourant)
        genre = TConvertisseurGenre::GenreImpressionCourant();
    if (genre >= 2 && genre <= 6) {
        TLignesContenuListeImp& lignes = impression_commun::Contenus()[genre - 2];
        lignes.clear();
        lignes.shrink_to_fit();
    }
}

// Refills the shared list for the three scopes and frees it after each, so lines the caller had in
// that genre are lost. A genre without a list leaves all counts at zero.
void CompterContenuListes(uint8_t genre, bool sansSousRessources, ComptesImpression& comptes)
{
    comptes = {};
    for (uint8_t portee = 0; portee < 3; ++portee) {
        if (!RemplirContenuListeImp(genre, portee, nullptr))
            continue;
        const TLignesContenuListeImp& lignes = LignesContenuListeImp(genre);
        const auto n = static_cast<uint32_t>(lignes.size());
        ComptesImpression::Triplet& t = comptes.Portees[portee];
        t = {n, 0, 0};
        switch (genre) {
        case ImpEmploiClasses:
        case ImpEmploiGroupes:
            if (sansSousRessources) {
                const auto sous =
                    static_cast<uint32_t>(std::count_if(lignes.begin(), lignes.end(), [genre](const auto& l) {
                        return genre == ImpEmploiClasses ? l.Sorte == 1 : l.Sorte == 1 || l.Sorte == 2;
                    }));
                // With 10 lines of which 4 are sub-resources, the triplet is 6, 4, 0. Without the
                // option all 10 stay in the first count.
                t = {n - sous, sous, 0};
            }
            break;
        case ImpEmploiSalles: {
            uint32_t deGroupes = 0, groupes = 0;
            for (const auto& l : lignes) {
                // Bit 1 is tested first, so a line with both bits counts once. 12 lines, 3 with
                // bit 1 and 2 with bit 2 alone, give 7, 2, 3.
                if ((l.Drapeaux & 1) != 0)
                    ++groupes;
                else if ((l.Drapeaux & 2) != 0)
                    ++deGroupes;
            }
            t = {n - deGroupes - groupes, deGroupes, groupes};
            break;
        }
        default:
            break;
        }
        LibererContenuListeImp(genre);
    }
}

uint32_t CalendrierDeRessourceImp(uint32_t ressource, uint8_t genre)
{
    // A student follows the calendar of the class; 0 answers for a student without one.
    if (genre == EleveImp) {
        const uint32_t classe = ClasseDeEleve(ressource);
        return classe == 0 ? 0 : CalendrierRessource(RessClasse, classe);
    }
    if (genre > SalleImp)
        return 0;
    return CalendrierRessource(TConvertisseurGenre::GenreRessourceDeGenreGrille(genre), ressource);
}

bool EstJourFerieDansSemaines(int32_t rangJour, const TypeDomaineHebdomadaire& semaines)
{
    // The first week of the domain decides alone, and an empty domain, week 0, is never a holiday.
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(semaines);
    if (semaine == 0)
        return false;
    // Weeks count from 1, so week 3 starts 14 days after the first day of the year. The day's
    // offset is added, and the truncation below drops any time of day.
    const double date = InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + JourOuvreDeRang(-1, rangJour);
    return EstJourFerie(std::trunc(date));
}
