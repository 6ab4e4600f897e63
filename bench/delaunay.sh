#!/bin/sh
# The Delaunay triangulation of N random points in the unit square (seed S), as a network file:
# one link a line. qhull (Debian's qhull-bin) does the triangulation.
set -eu
n=${1:-20000}
seed=${2:-7}
rbox "$n" D2 t"$seed" | qdelaunay Qt i |
  awk 'NR > 1 { a = $1; b = $2; c = $3
                print (a < b ? a " " b : b " " a); print (b < c ? b " " c : c " " b)
                print (a < c ? a " " c : c " " a) }' |
  sort -u
