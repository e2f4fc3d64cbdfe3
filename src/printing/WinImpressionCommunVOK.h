#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TProprietes;
class TTableauIndices;
class TTableRessources;

// What the timetable prints and their publication share: the resources a print covers and their genres, the
// tags of a mail text, the other e-mail recipients, the genre codes and their conversions, and the routines
// that fill the printed resources from the list windows' contents for a scope.

// The genre of a resource of the base.
enum TypeGenreRessourceBaseImp : uint8_t {
    RessProfesseur = 0,
    RessGroupe = 1,
    RessClasse = 2,
    RessPartie = 3,
    RessSalle = 4
};
// The genre of a printed resource: those of the base, a student, a participant of a class council.
enum TypeGenreRessourceGrilleImp : uint8_t {
    ProfesseurImp = 0,
    GroupeImp = 1,
    ClasseImp = 2,
    PartieImp = 3,
    SalleImp = 4,
    EleveImp = 5,
    ParticipantConseilImp = 6
};
using TabDynGenreRessGrilleImp = std::vector<TypeGenreRessourceGrilleImp>;
// What a timetable print covers.
enum TypeGenreImpressionEmploi : uint8_t {
    ImpEmploiProfesseurs = 2,
    ImpEmploiClasses = 3,
    ImpEmploiEleves = 4,
    ImpEmploiGroupes = 5,
    ImpEmploiSalles = 6,
    ImpEmploiAffichageCourant = 7
};
// The genre of a display of the main window.
enum TypeGenreAffichageImp : uint8_t {
    AffImpAucun = 0,
    AffImpMatieres = 1,
    AffImpProfesseurs = 2,
    AffImpClasses = 3,
    AffImpEleves = 4,
    AffImpGroupes = 5,
    AffImpSalles = 6,
    AffImpCours = 7,
    AffImpMEF = 8
};
// The genre of published HTML pages.
enum TypeCodeHTMLImp : uint8_t {
    HtmlImpAucun = 0,
    HtmlImpProfesseurs = 1,
    HtmlImpClasses = 2,
    HtmlImpEleves = 3,
    HtmlImpGroupes = 4,
    HtmlImpSalles = 5
};
// What a print covers: the selection, the extraction, all.
enum TypePorteeImpression : uint8_t { PorteeSelection = 0, PorteeExtraction = 1, PorteeTout = 2 };

// ---- Printed resources ----

// A growable array of (record, genre) pairs, by a fixed step; records not owned.
class TTableRessourcesImp {
public:
    explicit TTableRessourcesImp(uint32_t pas = 16) : FPas(pas == 0 ? 1 : pas) {}
    virtual ~TTableRessourcesImp() = default;

    void Vider();
    void Ajouter(uint32_t ressource, uint8_t genre);
    void AjouterTable(const TTableRessourcesImp& autre);
    void AjouterIndices(const TTableauIndices& indices, uint8_t genre);
    // The first position of the pair.
    bool Chercher(uint32_t ressource, uint8_t genre, uint32_t& index) const;
    // The first occurrence of every pair, in order.
    void Dedoublonner();
    uint32_t Ressource(uint32_t i) const { return FPaires[i].first; }
    uint8_t Genre(uint32_t i) const { return FPaires[i].second; }
    uint32_t Nombre() const { return static_cast<uint32_t>(FPaires.size()); }
    uint32_t Capacite() const { return FCapacite; }

private:
    uint32_t FPas;
    uint32_t FCapacite = 0;
    std::vector<std::pair<uint32_t, uint8_t>> FPaires;
};

// (record, genre, object) triples: an object attached to each printed resource (the print each one is sent).
class TTableRelationRessourcesImpObjet {
public:
    struct TObjetAttache {
        virtual ~TObjetAttache() = default;
    };
    TTableRelationRessourcesImpObjet(bool objetsPossedes, bool doublonsPermis)
        : FObjetsPossedes(objetsPossedes), FDoublonsPermis(doublonsPermis)
    {
    }
    virtual ~TTableRelationRessourcesImpObjet() { Vider(); }
    TTableRelationRessourcesImpObjet(const TTableRelationRessourcesImpObjet&) = delete;
    TTableRelationRessourcesImpObjet& operator=(const TTableRelationRessourcesImpObjet&) = delete;

    // False, nothing added (the object stays the caller's), when repeats are refused and the pair is present.
    bool Ajouter(uint32_t ressource, uint8_t genre, TObjetAttache* objet);
    bool Chercher(uint32_t ressource, uint8_t genre, uint32_t& index) const;
    void Vider();
    uint32_t Nombre() const { return static_cast<uint32_t>(FElements.size()); }
    uint32_t Ressource(uint32_t i) const { return FElements[i].Ressource; }
    uint8_t Genre(uint32_t i) const { return FElements[i].Genre; }
    TObjetAttache* Objet(uint32_t i) const { return FElements[i].Objet; }

private:
    struct TElement {
        uint32_t Ressource;
        uint8_t Genre;
        TObjetAttache* Objet;
    };
    bool FObjetsPossedes;
    bool FDoublonsPermis;
    std::vector<TElement> FElements;
};

// A printed-resources table that can be attached to a resource.
class TTableRessourcesImpAttachee : public TTableRessourcesImp, public TTableRelationRessourcesImpObjet::TObjetAttache {
public:
    using TTableRessourcesImp::TTableRessourcesImp;
};

// Resources to resources: the attached objects are printed-resources tables.
class TTableRelationRessourcesRessourcesImp : public TTableRelationRessourcesImpObjet {
public:
    using TTableRelationRessourcesImpObjet::TTableRelationRessourcesImpObjet;
    TTableRessourcesImpAttachee* Table(uint32_t i) const
    {
        return dynamic_cast<TTableRessourcesImpAttachee*>(Objet(i));
    }
};

// ---- Mail tags ----

// The tags of a mail text: 0 student, 1 teacher, 2 class or part, 3 guardian.
class TBaliseImp {
public:
    TBaliseImp() = delete;
    static void Libelle(uint8_t sorte, std::string& texte);
    // "<<" label ">>"; empty for an unknown kind.
    static void Balise(uint8_t sorte, std::string& texte);
    // Each tag replaced by the name of the first resource of its genre in the table. In an HTML text the
    // names are escaped, so that a name cannot bring markup into the mail.
    static void RemplacerBalises(const std::string& texte, const TTableRessourcesImp* ressources,
                                 std::string& resultat, bool html = false);
    static void RemplacerBaliseResponsable(const std::string& texte, uint32_t responsable, std::string& resultat,
                                           bool html = false);
};

// ---- Other e-mail recipients ----

class TTableEmailDestinataires {
public:
    // Refused: an empty address, one already present, one holding a line break (it would add headers to the
    // mail), one without "@" followed somewhere by a dot.
    bool Ajouter(const std::string& nom, const std::string& adresse);
    bool Existe(const std::string& adresse) const;
    static bool AdresseValide(const std::string& adresse);
    uint32_t Nombre() const { return static_cast<uint32_t>(FEntrees.size()); }
    const std::string& Nom(uint32_t i) const { return FEntrees[i].first; }
    const std::string& Adresse(uint32_t i) const { return FEntrees[i].second; }
    void NomDeAdresse(const std::string& adresse, std::string& nom) const;
    void Vider() { FEntrees.clear(); }
    // Under "TableDestinataires": one nested set "No<i>" per entry with "Nom" and "Email".
    void Charger(const TProprietes& proprietes);
    void Enregistrer(TProprietes& proprietes) const;

private:
    std::vector<std::pair<std::string, std::string>> FEntrees;
};

// The options every print shares.
class TOptionsImpressionCommun {
public:
    void Charger(const TProprietes& proprietes);
    // Empties the set first.
    void Enregistrer(TProprietes& proprietes) const;

    TTableEmailDestinataires Destinataires;
    bool AvecMajFichiersPublies = false;
};

// ---- Genre conversions ----

class TConvertisseurGenre {
public:
    TConvertisseurGenre() = delete;
    // Bit 7 ignored.
    static TypeGenreRessourceGrilleImp GenreGrilleDeGenreImpression(uint8_t genre);
    static uint8_t GenreImpressionDeGenreGrille(uint8_t genre);
    static uint8_t GenreRessourceDeGenreGrille(uint8_t genre);
    static uint8_t GenrePublicationDeGenreGrille(uint8_t genre);
    static uint8_t CodeHTMLDeGenreImpression(uint8_t genre);
    static uint8_t GenreImpressionDeCodeHTML(uint8_t code);
    static uint8_t GenrePublicationDeCodeHTML(uint8_t code);
    static uint8_t RepertoireHTMLDeCode(uint8_t code);
    // The genre of the resource whose timetable the current display shows.
    static TypeGenreRessourceGrilleImp GenreGrilleCourant();
    static uint8_t GenreImpressionCourant();
    // The record table of the genre in the current base; none for council participants until they exist.
    static void* TableDeGenreGrille(uint8_t genre);
    static void AjouterClassesEtPartiesDeEleve(uint32_t eleve, TTableRessources& ressources);
};

// ---- Print resource routines ----

// One row of a list window's content: its kind (classes: 0 class, 1 part; groups: 0 group, 1 class, 2 part),
// its record and, for rooms, the flags (bit 0 a room group, bit 1 a room of a room group).
struct TLigneContenuListeImp {
    uint8_t Sorte = 0;
    uint32_t Ressource = 0;
    uint8_t Drapeaux = 0;
};
using TLignesContenuListeImp = std::vector<TLigneContenuListeImp>;

// What the list windows and the shell give the print routines.
struct CrochetsImpressionCommun {
    // Each fills its list's content for the kind flags (students: the mode) and gives its rows in the list's
    // display order.
    using TRemplissage = std::function<void(uint32_t drapeaux, TLignesContenuListeImp& lignes)>;
    TRemplissage RemplirContenuListeProfesseurs;
    TRemplissage RemplirContenuListeClasses;
    TRemplissage RemplirContenuListeEleves;
    TRemplissage RemplirContenuListeGroupes;
    TRemplissage RemplirContenuListeSalles;
    // The resource of the current timetable display and its genre (0 to 4; another value: no timetable).
    std::function<bool(uint32_t& ressource, uint8_t& genre)> RessourceAffichageCourant;
};
VOK_CROCHETS(CrochetsImpressionCommun, RemplirContenuListeProfesseurs, RemplirContenuListeClasses,
             RemplirContenuListeEleves, RemplirContenuListeGroupes, RemplirContenuListeSalles,
             RessourceAffichageCourant);
CrochetsImpressionCommun& CrochetsDeImpressionCommun();

// Per scope (selection, extraction, all): the resources printed and two counts left out.
struct ComptesImpression {
    struct Triplet {
        uint32_t Imprimees = 0, Exclues1 = 0, Exclues2 = 0;
        bool operator==(const Triplet&) const = default;
    };
    std::array<Triplet, 3> Portees{};
};

// The name of the current record of the current display's genre.
void NomRessourceAffichageCourant(std::string& texte);
// The resources whose courses the grid of the resource shows; genres above 5 add nothing.
void RessourcesCoursDeGrille(uint32_t ressource, uint8_t genre, uint8_t filtre, TTableRessources& ressources);
// Fills the genre's content list for the scope, the rows appended to the table when one is given; false (and
// nothing filled) for a genre other than 2 to 6.
bool RemplirContenuListeImp(uint8_t genre, uint8_t portee, TTableRessourcesImp* table);
void RemplirRessourcesImp(uint8_t portee, uint8_t genre, TTableRessourcesImp* table);
void AjouterLignesContenuListe(uint8_t genre, TTableRessourcesImp& table);
void LibererContenuListeImp(uint8_t genre);
// The rows of the genre's content list as last filled (bit 7 ignored).
const TLignesContenuListeImp& LignesContenuListeImp(uint8_t genre);
void CompterContenuListes(uint8_t genre, bool sansSousRessources, ComptesImpression& comptes);
// The kind flags (students: the mode) passed to the list's fill for the genre and scope; 0 for another genre.
uint32_t DrapeauxRemplissageImp(uint8_t genre, uint8_t portee);
uint32_t CalendrierDeRessourceImp(uint32_t ressource, uint8_t genre);
bool EstJourFerieDansSemaines(int32_t rangJour, const TypeDomaineHebdomadaire& semaines);
