// fixture of the folder map check
