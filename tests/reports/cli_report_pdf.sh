#!/bin/sh
# ventsizer-cli writes both reports as PDF in batch, without a display: the
# files are PDFs holding the report's texts, on the paper asked for, and a
# file that cannot be written is an output error (status 4) naming it.
# usage: cli_report_pdf.sh <ventsizer-cli>
# Exit status 77 (skipped) when pdftotext or pdfinfo is missing.
set -eu
cli=$1
command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 || { echo "poppler-utils missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

"$cli" select --outdoor-temp -5 --report-pdf "$work/select.pdf" >/dev/null
"$cli" calc --units 1,0,0,0 --report-pdf "$work/calc.pdf" --paper letter >/dev/null

pdftotext -layout "$work/select.pdf" "$work/select.txt"
pdftotext -layout "$work/calc.pdf" "$work/calc.txt"
for text in "1.Selected Aerivo model & Fan Speed" "2.Selection Conditions" "4.Psychometric chart" "ventsizer Version"; do
  grep -qF -- "$text" "$work/select.txt" || { echo "FAIL: \"$text\" not in the selection report"; failed=1; }
done
for text in "3.Pay Back" "Dry bulb temperature(°F)" "Operation time"; do
  grep -qF -- "$text" "$work/calc.txt" || { echo "FAIL: \"$text\" not in the calculation report"; failed=1; }
done
pdfinfo "$work/select.pdf" | grep -q "Page size: *595 x 842" || { echo "FAIL: the selection report is not A4"; failed=1; }
pdfinfo "$work/calc.pdf" | grep -q "Page size: *612 x 792" || { echo "FAIL: the calculation report is not Letter"; failed=1; }
# Fonts are embedded.
if command -v pdffonts >/dev/null 2>&1; then
  if pdffonts "$work/select.pdf" | awk 'NR > 2 && $(NF-4) != "yes"' | grep -q .; then
    echo "FAIL: a font of the selection report is not embedded"
    pdffonts "$work/select.pdf"
    failed=1
  fi
fi

status=0
"$cli" select --report-pdf "$work/no such folder/s.pdf" >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 4 ] || { echo "FAIL: an unwritable report gave status $status"; failed=1; }
grep -qF "no such folder/s.pdf" "$work/err" || { echo "FAIL: the message names no file:"; cat "$work/err"; failed=1; }
exit $failed
