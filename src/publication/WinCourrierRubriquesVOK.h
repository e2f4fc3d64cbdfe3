#pragma once

// The program's merge fields of letters and SMS: which fields a catalogue holds for one kind of addressee, one
// category of letter and one mode (letter or SMS), and the value of each for the addressee whose records are
// current: the simple fields read one record, the gathered ones (a guardian's students, a class's teaching
// team, the replacements a substitute is asked to take, a meeting table, a session's councils) walk several,
// each putting back the position of every table it moves.

#include "framework/time/Semaines.h"
#include "publication/RubriquesCourrier.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The kinds of addressee, stored with the templates, the letters sent and the SMS.
namespace GenreDestinataire {
constexpr uint8_t Professeur = 0, Responsable = 1, Eleve = 2;
}
// The categories of letter, stored with the templates.
namespace CategorieCourrier {
constexpr uint8_t Remplacement = 0, Conseil = 1, Divers = 2, SessionConseil = 3, Rencontre = 4,
                  ResponsableSansEleve = 5;
}
namespace ModeCourrier {
constexpr uint8_t Lettre = 0, SMS = 1;
}

// A course a substitute is asked to take, over the weeks given for it.
struct TCoursARemplacer {
    uint32_t Cours = 0;
    TypeDomaineHebdomadaire Semaines{};
};

// An addressee of the program: what it is written about beyond its records made current.
class TDestinataireVOK : public TDestinataire {
public:
    // The substitute and the courses a replacement letter is about; none for another letter.
    virtual uint32_t Remplacant() const { return 0; }
    virtual const std::vector<TCoursARemplacer>* CoursARemplacer() const { return nullptr; }
};

// What a field's row of its group says: when the group holds it and how it shows in the insert menu.
namespace ConditionRubrique {
constexpr uint16_t Lettre = 1, SMS = 2, Toujours = 4, // a person's group holds it in letter mode, in SMS mode; any other group always
    SousMenu = 8,                                      // under the contact details' sub-menu, but for students
    Enveloppe = 16,                                    // the address block of a window envelope
    ElevesSeulement = 32, HorsRencontre = 64, ResponsablesSeulement = 128,
    Litterale = 256, // its tag is the text itself, not a key's
    Tableau = 512;
} // namespace ConditionRubrique

struct TLigneRubrique {
    const char* Balise; // the key whose text is the tag, or the tag itself
    const char* Menu;   // the key of its menu caption
    uint16_t Conditions;
    std::string (*Valeur)(const TRubriqueItem& rubrique) = nullptr;
    std::unique_ptr<TDefinitionTableau2D> (*Tableau)(const TRubriqueItem& rubrique) = nullptr;
};

class TRubriquesCourrierVOK;

// A group of the program's fields, made from its rows for the catalogue's kind, category and mode.
class TRubriquesVOK : public TRubriques {
public:
    // Titled by the text of the key (none without one).
    TRubriquesVOK(const TRubriquesCourrierVOK& catalogue, const char* titre, std::span<const TLigneRubrique> lignes);
    std::span<const TLigneRubrique> Lignes() const { return FLignes; }
    const TRubriquesCourrierVOK& CatalogueVOK() const;

private:
    std::span<const TLigneRubrique> FLignes;
};

// A field of the program: its value is the one of the first row of its group whose tag is its name, so that
// two keys of the same text give the first one's.
class TRubriqueItemVOK : public TRubriqueItem {
public:
    TRubriqueItemVOK(std::string sousMenu, std::string libelleMenu, std::string nom, const TLigneRubrique& ligne)
        : TRubriqueItem(std::move(sousMenu), std::move(libelleMenu), std::move(nom)), Ligne(&ligne)
    {
    }
    std::string Valeur() const override;
    std::unique_ptr<TDefinitionTableau2D> Tableau() const override;

    const TLigneRubrique* Ligne; // the first row of its group of the same tag
};

class TRubriquesGeneriques : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
};
class TRubriquesProfesseurs : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
    std::array<std::string, 10> PartiesAdresse() const override;
};
class TRubriquesResponsables : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
    std::array<std::string, 10> PartiesAdresse() const override;
};
class TRubriquesEleves : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
    std::array<std::string, 10> PartiesAdresse() const override;
};
class TRubriquesRemplacement : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
};
class TRubriquesConseil : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
};
class TRubriquesRencontre : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
};
class TRubriquesSessionConseil : public TRubriquesVOK {
public:
    using TRubriquesVOK::TRubriquesVOK;
};

// The catalogue of the program's fields. Made by TRubriquesCourrier::Creer<TRubriquesCourrierVOK>(): the first of
// the process fills the spell checker's list with every field's tag; then prepared before each merge.
class TRubriquesCourrierVOK : public TRubriquesCourrier {
public:
    uint8_t Genre = 0;
    uint8_t Categorie = 0;
    bool Prepare = false;

    // Nothing when already prepared for the same three; else every group made anew.
    void PreparerPour(uint8_t genre, uint8_t categorie, uint8_t mode) override;
    // The teachers', guardians' or students' group, none for another kind or when the catalogue lacks it.
    TRubriques* GroupeDeGenre(uint8_t genre) const override;

protected:
    void Construire() override;

private:
    void CreerGroupes(bool tous);
};

// The gathered values, for the addressee whose records are current; every table they move is put back.
// The current guardian's students, in the order of the students' names, with their classes or not.
std::string ListeElevesDuResponsable(bool avecClasses);
// The current student's teachers with their subjects over the main window's weeks, a line each.
std::string EquipePedagogiqueEleve();
// The courses a substitute is asked to take, a dated line each.
std::string TexteRemplacements(uint32_t remplacant, const std::vector<TCoursARemplacer>& cours);
// The students of the current guardian's meetings of the current meeting session.
std::string ListeElevesRencontre();
// The meetings of the current teacher (genre 0) or guardian (genre 1) in the current meeting session; none
// without a meeting or for another kind.
std::unique_ptr<TDefinitionTableau2D> TableauRencontres(uint8_t genre);
// The councils of the current council session the current teacher attends, a line each.
std::string ListeConseilsSession();
