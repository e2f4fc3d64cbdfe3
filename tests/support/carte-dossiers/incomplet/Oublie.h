// fixture of the folder map check
#pragma once
