#pragma once

// The engine of the mail merge: a source says which elements, kinds of addressee and categories of letter are
// on offer, then builds the recipients (teachers, students, guardians), each with the template chosen for its
// kind and the contexts it is written about; a recipient makes its records and its contexts' current for the
// merge fields, and puts every position back after.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "publication/WinCourrierRubriquesVOK.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TInfosPublipostage;
class XiPositionGuard;
namespace cadre {
struct Table;
}

// The positions of the tables a context or a recipient moved, given back together, last saved first.
class TPositionsGardees {
public:
    TPositionsGardees();
    ~TPositionsGardees();
    TPositionsGardees(const TPositionsGardees&) = delete;
    TPositionsGardees& operator=(const TPositionsGardees&) = delete;
    void Garder(const cadre::Table& table);
    // The position saved, then the record read; false when it is none or missing.
    bool Lire(const cadre::Table& table, uint32_t numero);
    void Restaurer();

private:
    std::vector<std::unique_ptr<XiPositionGuard>> FGardes;
};

// What a recipient is written about; owned by its source.
class TContextePublipostage {
public:
    explicit TContextePublipostage(TInfosPublipostage& source) : Source(&source) {}
    virtual ~TContextePublipostage();
    TContextePublipostage(const TContextePublipostage&) = delete;
    TContextePublipostage& operator=(const TContextePublipostage&) = delete;

    // Its records made current, each table's position saved first; false when one is missing.
    virtual bool Positionner() = 0;
    virtual void Restaurer();

    TInfosPublipostage* Source;

protected:
    TPositionsGardees Positions;
};

// A context of one record: a student, a council (with its course and its session), a council session, a meeting
// session.
class TContextePublipostageFiche : public TContextePublipostage {
public:
    TContextePublipostageFiche(TInfosPublipostage& source, uint32_t numero) : TContextePublipostage(source), Numero(numero)
    {
    }
    uint32_t Numero;
};
class TContextePublipostageEleve : public TContextePublipostageFiche {
public:
    using TContextePublipostageFiche::TContextePublipostageFiche;
    bool Positionner() override;
};
class TContextePublipostageConseil : public TContextePublipostageFiche {
public:
    using TContextePublipostageFiche::TContextePublipostageFiche;
    bool Positionner() override;
};
class TContextePublipostageSessionConseil : public TContextePublipostageFiche {
public:
    using TContextePublipostageFiche::TContextePublipostageFiche;
    bool Positionner() override;
};
class TContextePublipostageSessionRencontre : public TContextePublipostageFiche {
public:
    using TContextePublipostageFiche::TContextePublipostageFiche;
    bool Positionner() override;
};

// The courses a substitute is asked to take: in the order added (a course may come again), each with its weeks.
class TContextePublipostageSubstituts : public TContextePublipostage {
public:
    using TContextePublipostage::TContextePublipostage;
    bool Positionner() override { return true; }
    void AjouterCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

    std::vector<uint32_t> Cours;
    std::map<uint32_t, TypeDomaineHebdomadaire> Semaines;
    // The same as the replacements field reads them.
    std::vector<TCoursARemplacer> CoursARemplacer;
};

// What sets a kind of recipient apart: its table, how its values read, how it is made again.
struct TGenreDestinataire;

// One recipient of a source: a teacher, a student or a guardian.
class TDestinatairePublipostage : public TDestinataireVOK {
public:
    ~TDestinatairePublipostage() override;

    TInfosPublipostage* Source;
    uint32_t LettreType;
    uint32_t Numero;
    std::vector<TContextePublipostage*> Contextes; // owned by the source

    uint8_t Genre() const override;
    virtual std::string EMail() const;
    bool AEMail() const { return !EMail().empty(); }
    // A teacher's is the second number of his identity record.
    virtual std::string Telephone() const;
    virtual bool AccepteSMS() const;
    // A mobile number: ten characters once spaces and hyphens are taken out, read as a 32-bit integer other than 0.
    bool PeutRecevoirSMS() const;
    // Its position in its table's name index.
    virtual uint32_t Rang() const;
    virtual std::string NomAffiche() const;
    // Every context in order (each even after one failed), then its own records (a teacher's identity record
    // too); true when all were found.
    bool Positionner() override;
    // Its own positions back, then each context's.
    virtual void Restaurer();
    void Liberer() override { Restaurer(); }
    uint8_t Categorie() const override;
    uint32_t Remplacant() const override;
    const std::vector<TCoursARemplacer>* CoursARemplacer() const override;

    void AjouterContexte(TContextePublipostage* contexte) { Contextes.push_back(contexte); }
    template <class C>
    C* ContexteDeClasse() const
    {
        for (TContextePublipostage* c : Contextes)
            if (auto* t = dynamic_cast<C*>(c))
                return t;
        return nullptr;
    }
    // The same kind, template and record, without contexts nor source ownership.
    virtual std::unique_ptr<TDestinatairePublipostage> Copier() const;

protected:
    TDestinatairePublipostage(const TGenreDestinataire& genre, TInfosPublipostage* source, uint32_t numero,
                              uint32_t lettreType);

private:
    const TGenreDestinataire* FGenre;
    TPositionsGardees FPositions;
};

class TDestinataireProfesseur : public TDestinatairePublipostage {
public:
    TDestinataireProfesseur(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType);
};
class TDestinataireEleve : public TDestinatairePublipostage {
public:
    TDestinataireEleve(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType);
};
class TDestinataireResponsable : public TDestinatairePublipostage {
public:
    TDestinataireResponsable(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType);
};

constexpr uint32_t AucuneLettreType = 0xFFFFFFFF;

// One list display a source offers: its genre, the choices offered (bit 0 the selected elements, bit 1 those
// the list shows, bit 2 all) and, per choice, the element codes and the course weeks when given.
struct TInfosPublipostageAffichage {
    uint8_t Genre = 0;
    uint8_t Choix = 7;
    std::array<std::unique_ptr<std::vector<uint32_t>>, 3> Elements;
    std::array<std::unique_ptr<std::map<uint32_t, TypeDomaineHebdomadaire>>, 3> Domaines;
};

// A source of the mail merge.
class TInfosPublipostage {
public:
    virtual ~TInfosPublipostage();
    TInfosPublipostage() = default;
    TInfosPublipostage(const TInfosPublipostage&) = delete;
    TInfosPublipostage& operator=(const TInfosPublipostage&) = delete;

    std::vector<std::unique_ptr<TInfosPublipostageAffichage>> Affichages;
    std::map<uint8_t, std::vector<uint8_t>> Autorisations; // the sorted categories allowed per kind
    uint8_t Support = 0;                                   // 0 letter, 1 SMS
    uint8_t MultiLettresTypes = 0;
    uint8_t ChoixDirect = 0;
    std::array<uint32_t, 3> LettresTypes{AucuneLettreType, AucuneLettreType, AucuneLettreType};
    std::array<uint8_t, 3> Categories{};
    std::vector<std::unique_ptr<TContextePublipostage>> Contextes;
    std::vector<std::unique_ptr<TDestinatairePublipostage>> Destinataires;

    // The display sources filled; their number.
    virtual int32_t Preparer() = 0;
    // The recipients built anew from the choice of a display source; their number. The base empties both lists.
    virtual int32_t ConstruireDestinataires(int32_t affichage, int32_t choix);

    int32_t NombreAffichages() const { return int32_t(Affichages.size()); }
    uint8_t GenreAffichage(int32_t i) const;
    uint8_t ChoixAffichage(int32_t i) const;
    int32_t NombreChoix(int32_t i) const;
    int32_t NombreElements(int32_t i, int32_t choix) const;
    std::string LibelleSupport() const;

    void AutoriserCategories(std::initializer_list<uint8_t> genres, std::initializer_list<uint8_t> categories);
    bool CategorieAutorisee(uint8_t genre, uint8_t categorie) const;
    std::vector<uint8_t> GenresAutorises() const;
    std::vector<uint8_t> CategoriesAutorisees(uint8_t genre) const;

    void ReinitialiserLettresTypes() { LettresTypes.fill(AucuneLettreType); }
    void FixerLettreType(uint8_t genre, uint32_t lettreType);
    void FixerCategorie(uint8_t genre, uint8_t categorie);
    uint8_t Categorie(uint8_t genre) const { return genre < 3 ? Categories[genre] : 0; }
    bool AvecLettreType(uint8_t genre) const { return genre < 3 && LettresTypes[genre] != AucuneLettreType; }
    uint8_t PremierGenreAvecLettreType() const;

    TDestinatairePublipostage* Destinataire(int32_t i) const;
    int32_t NombreDestinataires() const { return int32_t(Destinataires.size()); }
    TDestinatairePublipostage* ChercherDestinataire(uint8_t genre, uint32_t numero) const;
    void RetirerDestinataire(TDestinatairePublipostage* destinataire);
    int32_t NombreDestinatairesSMS() const;
    int32_t NombreDestinatairesAvecEMail() const;
    std::vector<uint8_t> GenresDestinataires() const;

    // One council's recipients by the templates chosen: its course's teachers, its student participants' students,
    // its guardian participants' guardians, each with the council's context.
    void AjouterConseil(uint32_t conseil);
    // The recipients of the students, in the order given, by the first kind with a template: each student, or
    // each guardian of each student marked as recipient of notices (first then second) with that student.
    void AjouterEleves(const std::vector<uint32_t>& eleves);

    template <class C, class... A>
    C& CreerContexte(A&&... arguments)
    {
        Contextes.push_back(std::make_unique<C>(*this, static_cast<A&&>(arguments)...));
        return static_cast<C&>(*Contextes.back());
    }
    template <class D>
    D& AjouterDestinataire(uint32_t numero, uint8_t genre)
    {
        Destinataires.push_back(std::make_unique<D>(this, numero, genre < 3 ? LettresTypes[genre] : AucuneLettreType));
        return static_cast<D&>(*Destinataires.back());
    }

protected:
    void Vider();
};

// The source of a replacement table: its courses, their weeks and the substitute (or every substitute).
class TInfosPublipostageFromTableauSubstituts : public TInfosPublipostage {
public:
    static constexpr uint32_t TousLesRemplacants = 0xFFFFFFFF;
    TInfosPublipostageFromTableauSubstituts(std::vector<uint32_t> cours, std::map<uint32_t, TypeDomaineHebdomadaire> semaines,
                                            uint32_t remplacant)
        : Cours(std::move(cours)), Semaines(std::move(semaines)), Remplacant(remplacant)
    {
    }
    int32_t Preparer() override;
    int32_t ConstruireDestinataires(int32_t affichage, int32_t choix) override;

    std::vector<uint32_t> Cours;
    std::map<uint32_t, TypeDomaineHebdomadaire> Semaines;
    uint32_t Remplacant;
};

// The teacher takes part in the replacement course as a substitute over the weeks: in it, not in the course it
// stands in for.
bool EstRemplacantDuCours(uint32_t professeur, uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// What the sources read of the main window: its list displays' elements and where the user stands.
struct CrochetsSourcesPublipostage {
    // The element codes of the genre's list display: choice 0 the selected ones, 1 those it shows, 2 all.
    std::function<void(uint8_t genre, uint8_t choix, std::vector<uint32_t>& elements)> ElementsDuGenre;
    VOK_PAR_INTERFACE(ElementsDuGenre, "publication/ui/ActionsPublipostage", "les actions de publipostage des affichages");
    // The genre of the main window's current display.
    std::function<uint8_t()> GenreCourant;
    VOK_PAR_INTERFACE(GenreCourant, "publication/ui/ActionsPublipostage", "les actions de publipostage des affichages");
    // A list of the genre is shown.
    std::function<bool(uint8_t genre)> ListeAffichee;
    VOK_PAR_INTERFACE(ListeAffichee, "publication/ui/ActionsPublipostage", "les actions de publipostage des affichages");
    std::function<bool(std::string_view groupe)> EstGroupeDeTravailCourant;
    VOK_PAR_INTERFACE(EstGroupeDeTravailCourant, "shell/LiensFenetres", "les groupes de travail de l'écran principal");
    // The current display belongs to that workgroup and that tab of it.
    std::function<bool(std::string_view groupe, std::string_view onglet)> EstOngletCourant;
    VOK_PAR_INTERFACE(EstOngletCourant, "shell/LiensFenetres", "les groupes de travail de l'écran principal");
};
VOK_CROCHETS(CrochetsSourcesPublipostage, ElementsDuGenre, GenreCourant, ListeAffichee, EstGroupeDeTravailCourant,
             EstOngletCourant);
CrochetsSourcesPublipostage& CrochetsDesSourcesPublipostage();

// The list genres of the sources.
namespace GenreListePublipostage {
constexpr uint8_t Professeurs = 2, Classes = 3, Eleves = 4, Groupes = 5, SessionsConseil = 10, SessionsRencontre = 11,
                  Conseils = 13, Participants = 16, Responsables = 17;
}

// The default source of every display: the current display's elements, and the selected students.
class TInfosPublipostageFromAffichageListe : public TInfosPublipostage {
public:
    int32_t Preparer() override;
    int32_t ConstruireDestinataires(int32_t affichage, int32_t choix) override;
    // A display source of the genre with those choices, kept when it found an element.
    virtual void AjouterAffichage(uint8_t genre, uint8_t choix);

protected:
    // The kinds and categories a display of the genre offers.
    void AutoriserSelonGenre(uint8_t genre);
};

// The participants of a session: teachers only.
class TInfosPublipostageFromAffichageListeParticipantSession : public TInfosPublipostageFromAffichageListe {
public:
    void AjouterAffichage(uint8_t genre, uint8_t choix) override;
};

// The councils window's: its selected councils.
class TInfosPublipostageFromFicheConseil : public TInfosPublipostageFromAffichageListe {
public:
    int32_t Preparer() override;
};

// The sources by the class names the displays give; none for a name not entered.
std::unique_ptr<TInfosPublipostage> CreerInfosPublipostage(std::string_view classe);
void InscrirePublipostage();
