#pragma once

// The preparation rebuilt from next year's forecast: every class and normal course goes, each forecast class
// becomes a class with its MEF and head counts, each forecast class service a forecast service of it with its
// own forecast course, the services that a forecast structure groups are aligned, and the hours left over on
// an aligned service go to sons of their kind. It runs as one batch on a copy of the tables: the first record
// refused puts the base back as it was.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TRecuperationClasseEtServicesPrev {
public:
    // After a yes to the question, the recovery under a wait window; false when declined or refused (the
    // base then as it was, the reason shown).
    bool Executer();
    // The recovery itself, without question nor window; false with the reason when a record was refused.
    bool Recuperer(std::string& raison);

    // Forecast class service -> the forecast service made from it.
    std::map<uint32_t, uint32_t> ServicesParClasse;
    // Forecast class -> the class made from it.
    std::map<uint32_t, uint32_t> ClassesParClassePrev;
    // By kind (class, split, reduced): the new services that still need a son of that kind.
    std::array<std::vector<uint32_t>, 3> ServicesADecouper;

private:
    bool ViderPreparation(std::string& raison);
    bool RecupererClasse(uint32_t classePrev, std::string& raison);
    bool RecupererService(uint32_t serviceClassePrev, uint32_t classe, std::string& raison);
    bool AlignerStructure(uint32_t structure, std::string& raison);
    bool DetacherDureesRestantes(std::string& raison);
};

// The command of the preparation's class list: true when the recovery ran (the caller refreshes the displays).
bool RecupererClassesPrevisionnelles();
