/*
 * Gathers the subject labels each teacher teaches to one resource, then hands them out for the
 * teacher being printed. The build collects the resource's courses, with those of its parts when
 * it is a class, works out who serves the resource in each, and files the labels in a process-wide
 * table. The text call reads the teacher table's current record, so the caller positions that
 * table first. Rebuilding replaces the former content; after freeing, the text is empty until the
 * next build.
 */
#include "forecast/displays/WinPrLsp.h"

#include "forecast/services/WinServi.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace pr_lsp {

// (label key, teacher) -> label: one entry per teacher and distinct label, case ignored.
using TTable = std::map<std::pair<std::string, uint32_t>, std::string>;

std::unique_ptr<TTable>& Table()
{
    // Null means that no list is built. AjouterMatiereProfesseur relies on
    // ConstruireListeMatieresProfesseurs having made the table first.
    static std::unique_ptr<TTable> table;
    return table;
}

void AjouterMatiereProfesseur(uint32_t matiere, uint32_t professeur)
{
    std::string libelle = LibelleMatiere(matiere);
    // The key is computed before the label is moved into the table. When two subjects give one
    // teacher the same key, try_emplace keeps the first label.
    const std::string cle = CleTexteServices(libelle, 30);
    Table()->try_emplace({cle, professeur}, std::move(libelle));
}

// With class 7 asked for, a teacher who has only a part of class 7 matches. The reverse does not
// hold: a part asked for is not matched by its whole class.
bool TouchePartie(const std::vector<std::pair<uint8_t, uint32_t>>& eleves, uint8_t genre, uint32_t ressource)
{
    for (const auto& [g, r] : eleves) {
        if (g == genre && r == ressource)
            return true;
        // A class reaches its parts.
        if (genre == GenreRessource::Classe && g == GenreRessource::Partie && ClasseDePartie(r) == ressource)
            return true;
    }
    return false;
}

void AjouterMatieresDuCours(uint32_t cours, uint32_t ressource, uint8_t genre)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours) || c->Parente == ParenteCours::Pere)
        return;
    // The subject and the teachers are copied out first, so the loop below no longer depends on
    // the course record staying current.
    const uint32_t matiereCours = c->Matiere;
    std::vector<uint32_t> professeurs;
    VisiterRessourcesDuCoursCourant([&](uint8_t g, uint32_t r) {
        if (g == GenreRessource::Professeur && std::find(professeurs.begin(), professeurs.end(), r) == professeurs.end())
            professeurs.push_back(r);
    });
    for (uint32_t professeur : professeurs) {
        // Only a teacher who serves the resource in this course; his own subject when he has one.
        const TPartProfesseur p = PartDuProfesseurAuCours(cours, professeur, TypeDomaineHebdomadaire::Toutes());
        if (!p.Eleves.empty() && !TouchePartie(p.Eleves, genre, ressource))
            continue;
        const uint32_t matiere = p.Matiere != 0 && p.Matiere != MatiereSansNom() ? p.Matiere : matiereCours;
        AjouterMatiereProfesseur(matiere, professeur);
    }
}

} // namespace pr_lsp

void ConstruireListeMatieresProfesseurs(uint32_t ressource, uint8_t genre)
{
    // A fresh table is set before the early return, so an earlier resource's labels cannot stay
    // behind when nothing is collected.
    pr_lsp::Table() = std::make_unique<pr_lsp::TTable>();
    const auto& parcourir = CrochetsDesDonneesRessources().ParcourirCoursDeRessource;
    if (!parcourir || ressource == 0)
        return;
    std::vector<uint32_t> cours;
    const auto collecter = [&](uint8_t g, uint32_t r) {
        parcourir(g, r, TypeDomaineHebdomadaire::Toutes(), [&](const TCoursDeRessource& c) {
            // A course reached through the class and again through a part is kept once.
            if (std::find(cours.begin(), cours.end(), c.Cours) == cours.end())
                cours.push_back(c.Cours);
        });
    };
    collecter(genre, ressource);
    if (genre == GenreRessource::Classe) {
        std::vector<uint32_t> parties;
        ListerPartiesDeLaClasse(ressource, parties);
        for (uint32_t p : parties)
            collecter(GenreRessource::Partie, p);
    }
    for (uint32_t c : cours)
        pr_lsp::AjouterMatieresDuCours(c, ressource, genre);
}

std::string MatieresDuProfesseurCourant()
{
    std::string texte;
    void* h = cadre::Handle(TableProfesseur);
    if (!pr_lsp::Table() || h == nullptr)
        return texte;
    const uint32_t professeur = XiNumeroCourant(h);
    // The map is ordered by label key before teacher, so one teacher's entries are scattered: the
    // whole table is scanned, and his labels come out in key order.
    for (const auto& [cle, libelle] : *pr_lsp::Table()) {
        if (cle.second != professeur)
            continue;
        if (!texte.empty())
            texte += ", ";
        texte += libelle;
    }
    return texte;
}

void LibererListeMatieresProfesseurs()
{
    pr_lsp::Table().reset();
}
