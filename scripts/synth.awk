# A small synthesiser for what SoX cannot do: pitches, filters and vowels that move.
# Usage: LC_ALL=C awk -f synth.awk SOURCE SECONDS [SETTING=VALUE...]
# Writes raw mono 16-bit little-endian samples. docs/sounds.md lists the sources and settings.

function fail(message) {
  print message > "/dev/stderr"
  exit 1
}

# Our own generator, so that every awk makes the same noise.
function random() {
  seed = seed * 16807 % 2147483647
  return seed / 2147483647
}

function readSettings(known,    i, k, pair, name, values) {
  for (i = 3; i < ARGC; i++) {
    split(ARGV[i], pair, "=")
    name = pair[1]
    if (!index(" " known " env flutter rate band q vowels throat ", " " name " "))
      fail("'" name "' is not a setting of " source)
    count[name] = split(pair[2], values, ",")
    for (k = 1; k <= count[name]; k++) {
      if (name != "wave" && name != "vowels" && values[k] !~ /^-?[0-9]*\.?[0-9]+$/)
        fail("'" values[k] "' in " name " is not a number")
      setting[name, k] = name == "wave" || name == "vowels" ? values[k] : values[k] + 0
    }
  }
}

function require(name) {
  if (!(name in count)) fail(source " needs " name "=")
}

# The value of a setting at sample i: its points are spread evenly over the layer.
function curve(name, i, otherwise,    x, k) {
  if (!(name in count)) return otherwise
  x = 1 + (count[name] - 1) * i / total
  k = int(x)
  return k >= count[name] ? setting[name, k] : setting[name, k] + (setting[name, k + 1] - setting[name, k]) * (x - k)
}

# A sawtooth whose jump is rounded off, which keeps it from aliasing.
function saw(phase, step,    t) {
  if (phase < step) { t = phase / step; return 2 * phase - t * (2 - t) }
  if (phase > 1 - step) { t = (phase - 1) / step; return 2 * phase - 2 - t * (t + 2) }
  return 2 * phase - 1
}

function tone(    wave, i, phase, step, sway, rough, slip, level) {
  require("pitch")
  wave = "wave" in count ? setting["wave", 1] : "sine"
  if (wave !~ /^(sine|triangle|saw|square)$/) fail("unknown wave '" wave "'")
  level = 1
  for (i = 0; i < total; i++) {
    if (i % BLOCK == 0) {
      sway += TAU * curve("rate", i, 6) * BLOCK / RATE
      step = curve("pitch", i) * 2 ^ (curve("wobble", i, 0) * sin(sway) / 12) * (1 + slip) / RATE
    }
    if ((phase += step) >= 1) {
      # No two cycles of a throat or a hinge are alike.
      phase--
      rough = curve("rough", i, 0)
      slip = rough * (random() - 0.5) * 0.25
      level = 1 - rough * random() * 0.7
    }
    if (wave == "sine") out[i] = level * sin(TAU * phase)
    else if (wave == "saw") out[i] = level * saw(phase, step)
    else if (wave == "square") out[i] = level * (saw(phase, step) - saw((phase + 0.5) % 1, step))
    else out[i] = level * (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase)
  }
}

function noise(    i) {
  for (i = 0; i < total; i++) out[i] = random() - 0.5
}

function crackle(    i, burst, chance) {
  require("density")
  burst = 0.7
  for (i = 0; i < total; i++) {
    if (i % BLOCK == 0) chance = curve("density", i) / RATE
    if (random() < chance) burst = 0.25 + 0.75 * random() ^ 2
    out[i] = (burst *= 0.98) * (random() - 0.5)
  }
}

# Adds a sine that dies away over `span` samples while its pitch climbs by `rise` octaves.
function ping(start, span, pitch, level, rise,    i, end, phase, step, fall, climb) {
  step = TAU * pitch / RATE
  fall = 0.002 ^ (1 / span)
  climb = 2 ^ (rise / span)
  end = start + span < total ? start + span : total
  for (i = start; i < end; i++) out[i] += (level *= fall) * sin(phase += step *= climb)
}

# A struck thing: the higher partials are weaker and die sooner.
function ring(    k) {
  require("partials")
  for (k = 1; k <= count["partials"]; k++) ping(0, total / k ^ 0.4, setting["partials", k], 1 / k ^ 0.6, 0)
}

function grains(    i, pitch) {
  require("density"); require("pitch"); require("grain")
  for (i = 0; i < total; i += int(RATE / curve("density", i) * (0.2 + 1.6 * random())) + 1) {
    pitch = curve("pitch", i) * 2 ^ (curve("spread", i, 1) * (random() - 0.5))
    ping(i, curve("grain", i) * RATE * (0.6 + 0.8 * random()), pitch, i ? 0.3 + 0.7 * random() : 0.8, curve("rise", i, 0))
  }
}

# Adds `out`, through a band-pass filter whose centre follows the named curve, to `filtered`.
function resonate(name, q, level,    i, g, a, band, low, s1, s2) {
  for (i = 0; i < total; i++) {
    if (i % BLOCK == 0) {
      g = TAU / 2 * curve(name, i) / RATE
      g = sin(g) / cos(g)
      a = 1 / (1 + g * (g + 1 / q))
    }
    band = a * (s1 + g * (out[i] - s2))
    low = s2 + g * band
    s1 = 2 * band - s1
    s2 = 2 * low - s2
    filtered[i] += band * level
  }
}

function keepFiltered(    i) {
  for (i = 0; i < total; i++) { out[i] = filtered[i]; filtered[i] = 0 }
}

function speak(    formants, f, k, vowel, hertz) {
  formants["a"] = "800 1250 2700"; formants["e"] = "530 1850 2550"; formants["i"] = "300 2250 3000"
  formants["o"] = "480 820 2600";  formants["u"] = "330 700 2400";  formants["m"] = "240 420 2000"
  count["formant"] = count["vowels"]
  for (f = 1; f <= 3; f++) {
    for (k = 1; k <= count["vowels"]; k++) {
      vowel = setting["vowels", k]
      if (!(vowel in formants)) fail("unknown vowel '" vowel "'")
      split(formants[vowel], hertz, " ")
      setting["formant", k] = hertz[f] * curve("throat", 0, 1)
    }
    resonate("formant", 3 + 2 * f, f == 1 ? 1 : f == 2 ? -0.9 : 0.4)
  }
  keepFiltered()
}

# Without env=, a tone or a noise dies away as if struck. Both ends are ramped against clicks.
function shape(dies,    i, gain, slope, sway, target) {
  for (i = 0; i < total; i++) {
    if (i % BLOCK == 0) {
      sway += TAU * curve("rate", i, 6) * BLOCK / RATE
      target = curve("env", i, dies ? 0.01 ^ (i / total) : 1) * (1 - curve("flutter", i, 0) * (1 - cos(sway)) / 2)
      if (total - i < 8 * BLOCK) target *= (total - i) / (8 * BLOCK)
      slope = (target - gain) / BLOCK
    }
    out[i] *= gain += slope
  }
}

function write(    i, peak, byte, sample) {
  for (i = 0; i < total; i++) if (out[i] > peak) peak = out[i]; else if (-out[i] > peak) peak = -out[i]
  if (!peak) fail("the layer is silent")
  for (i = 0; i < 256; i++) byte[i] = sprintf("%c", i)
  for (i = 0; i < total; i++) {
    sample = int(out[i] / peak * 32000)
    if (sample < 0) sample += 65536
    printf "%s%s", byte[sample % 256], byte[int(sample / 256)]
  }
}

BEGIN {
  RATE = 44100; BLOCK = 32; TAU = 8 * atan2(1, 1)
  source = ARGV[1]
  total = int(ARGV[2] * RATE)
  if (total <= 0) fail(source " needs a length in seconds")
  seed = 20011 * total % 2147483647

  if (source == "tone") { readSettings("pitch wave wobble rough"); tone() }
  else if (source == "noise") { readSettings(""); noise() }
  else if (source == "crackle") { readSettings("density"); crackle() }
  else if (source == "ring") { readSettings("partials"); ring() }
  else if (source == "grains") { readSettings("density pitch spread grain rise"); grains() }
  else fail("unknown source '" source "'")

  if ("band" in count) { resonate("band", curve("q", 0, 1), 1); keepFiltered() }
  if ("vowels" in count) speak()
  shape(source != "ring")
  write()
}
