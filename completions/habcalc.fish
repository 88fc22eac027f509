# fish completion for habcalc

complete -c habcalc -s h -l help -d 'Show the help and exit'
complete -c habcalc -l version -d 'Show the version and exit'
complete -c habcalc -s i -l input -r -F -d 'Read the profile from FILE instead of input.txt'
complete -c habcalc -s o -l output-dir -x -a '(__fish_complete_directories)' -d 'Write output.csv and output.txt into DIR'
complete -c habcalc -l no-pause -d 'Do not wait for a key at the end'
complete -c habcalc -l planet -x -d 'Score one planet (G T R) and explain its value'
complete -c habcalc -l base -x -d 'With --planet: base values (G T R) before terraforming'
complete -c habcalc -l batch -r -F -d 'Survey each profile line of FILE, CSV to standard output'
complete -c habcalc -l svg -r -F -d 'Also write the distribution as an SVG chart to FILE'
