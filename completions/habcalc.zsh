#compdef habcalc

_arguments -s -S \
  '(- *)'{-h,--help}'[show the help and exit]' \
  '(- *)--version[show the version and exit]' \
  '(-i --input --batch)'{-i+,--input=}'[read the profile from FILE instead of input.txt]:profile file:_files' \
  '(-o --output-dir --planet --batch)'{-o+,--output-dir=}'[write output.csv and output.txt into DIR]:directory:_directories' \
  '--no-pause[do not wait for a key at the end]' \
  '(--batch -o --output-dir --svg)--planet[score one planet and explain its value]:gravity (0..100): :temperature (0..100): :radiation (0..100): ' \
  '--base[with --planet: the base values before terraforming]:base gravity (0..100): :base temperature (0..100): :base radiation (0..100): ' \
  '(--planet -i --input -o --output-dir --svg)--batch=[survey each profile line of FILE, CSV to standard output]:batch file:_files' \
  '(--planet --batch)--svg=[also write the distribution as an SVG chart to FILE]:chart file:_files -g "*.svg"'
