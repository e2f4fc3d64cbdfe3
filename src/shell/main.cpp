/*
 * Starts the program: it checks for a display, creates the application object, registers the
 * kernel units and then the interface units, and runs with the command-line arguments. The run's
 * result becomes the exit code, and a missing display gives 1.
 */
#include "controls/base/Application.h"
#include "datafile/NetBase.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Version.h"
#include "shell/BlocPrincipal.h"
#include "shell/InscriptionInterface.h"
#include "startup/UnitesDuNoyau.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before any object of the toolkit: without a display it would abort in English.
    if (!AffichageGraphiqueDisponible()) {
        std::fputs(TexteSansAffichage, stderr);
        return 1;
    }
    int code = 0;
    {
        TApplication application(argc, argv);
        RestoreFrenchFormatSettings();
        InscrireUnitesDuNoyau();
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InscrireUnitesDeLInterface();
        std::vector<std::string> arguments;
        // Starts at 1 to leave out the program's own name.
        for (int i = 1; i < argc; ++i)
            arguments.emplace_back(argv[i]);
        code = ExecuterProgramme(arguments);
        // Called inside the block, while the application object still exists; its destructor runs
        // at the closing brace.
        FinaliserClasses();
    }
    return code;
}
