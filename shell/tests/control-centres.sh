# Where the tests click: the centre of a control in its form's designed layout, read from the
# form data itself (resources/forms), so that no test restates the layout.

VARNEX_FORMS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../resources/forms" && pwd)

# ControlCentre FORM CONTROL: prints "X Y", the centre of CONTROL in FORM's client area at 100%
# (the offsets of the panels that hold it included).
ControlCentre() {
  awk -v target="$2" '
    $1 == "object" { depth++; name[depth] = $2; sub(/:$/, "", name[depth])
                     left[depth] = top[depth] = width[depth] = height[depth] = 0; next }
    $1 == "Left" { left[depth] = $3 }
    $1 == "Top" { top[depth] = $3 }
    $1 == "Width" { width[depth] = $3 }
    $1 == "Height" { height[depth] = $3 }
    $1 == "end" {
      if (name[depth] == target) {
        x = left[depth] + int(width[depth] / 2); y = top[depth] + int(height[depth] / 2)
        for (i = 2; i < depth; i++) { x += left[i]; y += top[i] }
        print x, y; found = 1; exit
      }
      depth--
    }
    END { if (!found) exit 1 }' "$VARNEX_FORMS/$1.form"
}
