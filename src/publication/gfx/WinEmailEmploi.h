#pragma once

#include "publication/gfx/WinImpressionEmail.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TypeVersion;
class TMemoryStream;

// The e-mailing of timetables: the default texts of each printed resource kind, and the manager that receives
// one picture per grid from the timetable report, names it, files it under its resource and, after the last
// grid, composes one mail per resource and recipient kind (the resource itself, the students or the chosen
// teachers of a class, the guardians of each student, the typed addresses), each sent as it is composed.

// The kinds a timetable of the printed kind (0 teacher, 2 class, 3 part, 5 student, 6 council participant) may
// address, the default choice and the default texts; a part of class gets none (nothing is given for it).
void DefinirGenreRessourceEmploi(TOptionsEmail& options, uint8_t genreRessource);
// The stored options of a timetable print; preferences written before 13.0.5.1 keep the older keys
// "OptionsEMail.Principal.*" (and "OptionsEMail.EleveClasse.*" for classes).
void ChargerOptionsEmailEmploi(TOptionsEmail& options, uint8_t genreRessource, const TProprietes& proprietes,
                               const TypeVersion& versionPreferences);

class TGestionnaireEmailEmploi : public TGestionnaireEmail, public IMessagerieEmplois {
public:
    // `choix` is the print window's choice of recipients and of the teachers of each class; `options` the
    // stored texts and formats (those of DefinirGenreRessourceEmploi when the window gives none).
    TGestionnaireEmailEmploi(uint8_t genreRessource, const TOptionsEmail& options, const TOptionsEmailEmploi& choix);
    ~TGestionnaireEmailEmploi() override;

    // 0 no caption, 1 the notes of each grid under it, 2 the notes of all the resource's grids under its last.
    uint8_t ModeLegende = 0;

    void RecevoirGrille(TRapport& rapport, int32_t page, TStream*& courrier, TStream*& imprimable) override;
    size_t Terminer(std::vector<std::string>& echecs) override;
    void ComposerCourriers() override;

    // The picture's name of grid n of a resource: its name in US-ASCII, blanks as "_", then "_n.gif".
    static std::string NomImageGrille(uint32_t ressource, uint8_t genre, uint32_t grille);

private:
    void Classer(TRapport& rapport, uint32_t grilleSuivante, uint32_t ressourceSuivante);
    void TextesDuGenre(uint8_t genre, const TTableRessourcesImp* balises);
    void CourrierResponsables(uint32_t eleve, const TTableRessourcesImp& balises);
    void CourrierProfesseursClasse(uint32_t ressource, uint8_t genre, const TTableRessourcesImp& balises);
    void CourrierElevesClasse(uint32_t ressource, uint8_t genre, const TTableRessourcesImp& balises);

    const uint8_t FGenreRessource;
    const uint8_t FDestinataires;
    const TTableRelationRessourcesImpObjet* FEquipes;
    uint32_t FRessourceCourante = 0;
    uint32_t FGrilleCourante = 0;
    std::string FNomImage;
    std::unique_ptr<TMemoryStream> FCourrier;
    std::unique_ptr<TMemoryStream> FImprimable;
};

// Gives the timetable print its mailer: the window's texts when it hands them, else the defaults of the kind.
void InscrireEmailEmploi();
