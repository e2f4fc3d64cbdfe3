/*
 * Keeps the commands in one shared table by item name, and beside it the controls bound to those
 * names and the hook units each name waits for. Running a command and greying a control go through
 * the same availability check, so the two agree. A scoped installer swaps an entry in its
 * constructor and puts the former one back in its destructor.
 */
#include "shell/TableDesCommandes.h"

#include <QtWidgets/QWidget>

void TTableDesCommandes::Inscrire(const std::string& nom, TCommande commande)
{
    FCommandes[nom] = std::move(commande);
}

void TTableDesCommandes::Retirer(const std::string& nom)
{
    FCommandes.erase(nom);
}

const TCommande* TTableDesCommandes::Commande(std::string_view nom) const
{
    const auto it = FCommandes.find(nom);
    return it == FCommandes.end() ? nullptr : &it->second;
}

bool TTableDesCommandes::Disponible(std::string_view nom) const
{
    const TCommande* commande = Commande(nom);
    return commande != nullptr && commande->Executer && (!commande->Disponible || commande->Disponible());
}

bool TTableDesCommandes::Executer(std::string_view nom, TQxMenuItem* element) const
{
    // A yes means the entry exists and has a handler, which the unchecked dereference below relies
    // on.
    if (!Disponible(nom))
        return false;
    // A copy: the handler may replace its own entry.
    const auto executer = Commande(nom)->Executer;
    executer(element);
    return true;
}

void TTableDesCommandes::LierControle(QWidget* controle, const std::string& nom)
{
    FControles.emplace_back(controle, nom);
}

void TTableDesCommandes::GriserControlesIndisponibles() const
{
    // A destroyed widget leaves a null QPointer, so its binding is skipped.
    for (const auto& [controle, nom] : FControles)
        if (!controle.isNull() && !Disponible(nom))
            controle->setEnabled(false);
}

void TTableDesCommandes::FixerAttentes(const std::string& nom, std::vector<const AttenteCrochet*> attentes)
{
    FAttentes[nom] = std::move(attentes);
}

const std::vector<const AttenteCrochet*>& TTableDesCommandes::Attentes(std::string_view nom) const
{
    // Static, because the returned reference must outlive the call.
    static const std::vector<const AttenteCrochet*> aucune;
    const auto it = FAttentes.find(nom);
    return it == FAttentes.end() ? aucune : it->second;
}

TTableDesCommandes& TableDesCommandes()
{
    static TTableDesCommandes table;
    return table;
}

TInstallationCommande::TInstallationCommande(std::string nom, TCommande commande) : FNom(std::move(nom))
{
    // The former entry is copied before Inscrire overwrites it. Nested installations of one name
    // must end in reverse order, so that each restores what it found.
    if (const TCommande* ancienne = TableDesCommandes().Commande(FNom)) {
        FAvait = true;
        FAncienne = *ancienne;
    }
    TableDesCommandes().Inscrire(FNom, std::move(commande));
}

TInstallationCommande::~TInstallationCommande()
{
    if (FAvait)
        TableDesCommandes().Inscrire(FNom, std::move(FAncienne));
    else
        TableDesCommandes().Retirer(FNom);
}
