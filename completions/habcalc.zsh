#compdef habcalc

_arguments -s -S \
  '(- *)'{-h,--help}'[show the help and exit]' \
  '(- *)--version[show the version and exit]' \
  '(-i --input)'{-i+,--input=}'[read the profile from FILE instead of input.txt]:profile file:_files' \
  '(-o --output-dir)'{-o+,--output-dir=}'[write output.csv and output.txt into DIR]:directory:_directories' \
  '--no-pause[do not wait for a key at the end]' \
  '--grav=[set the Grav range of the design]:Grav range (LOW\:HIGH or immune):(immune)' \
  '--temp=[set the Temp range of the design]:Temp range (LOW\:HIGH or immune):(immune)' \
  '--rad=[set the Rad range of the design, or the Rad value of the map]:Rad range (LOW\:HIGH or immune) or value (1..99):(immune)' \
  '--terra=[set the terraforming amounts of the design]:amounts (G,T,R; off for none): ' \
  '--summary[print one line with the design and its figures]' \
  '--format=[print the figures for scripts]:format:(csv json)' \
  '--baseline=[compare with a baseline design]:baseline (a file, or design options in one argument):_files' \
  '--planet[score one planet and explain its value]:gravity (0..100): :temperature (0..100): :radiation (0..100): ' \
  '--base[with --planet: the base values before terraforming]:base gravity (0..100): :base temperature (0..100): :base radiation (0..100): ' \
  '--batch=[survey each profile line of FILE]:batch file:_files' \
  '--svg=[also write the distribution as an SVG chart to FILE]:chart file:_files -g "*.svg"' \
  '--y-max=[with --svg: the top of the scale in percent]:percent (above 0, at most 100): ' \
  '--map=[also write a Grav x Temp map of the planet values to FILE]:map file:_files -g "*.svg"'
