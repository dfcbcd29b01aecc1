# Sings "m-ee-a-oo" as SoX text samples. SoX has no moving filter, so the harmonics are summed here:
# each is as loud as it is near to the mouth's two resonances.

function pose(seconds, loudness, pitch, low, high, openness) {
    poses++
    At[poses] = seconds; Loudness[poses] = loudness; Pitch[poses] = pitch
    Low[poses] = low; High[poses] = high; Openness[poses] = openness
}

# The value on the way from pose `from` to the next.
function glide(values) { return values[from] + (values[from + 1] - values[from]) * progress }

function resonance(hertz, centre, width) { return 1 / (1 + ((hertz - centre) / width) ^ 2) }

BEGIN {
    #    seconds loud  pitch  low   high  open
    pose(0.00,   0,    540,   500,  2600, 0)     # m
    pose(0.05,   0.35, 610,   550,  2900, 0.1)
    pose(0.12,   0.8,  760,   900,  3300, 1)     # ee
    pose(0.22,   1,    830,   1400, 3000, 1)
    pose(0.36,   1,    800,   1650, 2500, 0.9)   # a
    pose(0.50,   0.7,  700,   1150, 1900, 0.5)
    pose(0.62,   0.35, 590,   750,  1400, 0.25)  # oo
    pose(0.72,   0,    510,   600,  1200, 0.1)

    turn = 8 * atan2(1, 1)
    from = 1
    print "; Sample Rate " rate
    print "; Channels 1"
    for (n = 0; (t = n / rate) < At[poses]; n++) {
        if (t >= At[from + 1]) from++
        progress = (t - At[from]) / (At[from + 1] - At[from])
        # Two unrelated wobbles: a living voice never holds still.
        hertz = glide(Pitch) * (1 + 0.008 * sin(turn * 11 * t) + 0.004 * sin(turn * 37 * t))
        phase += turn * hertz / rate
        sample = 0
        for (k = 1; k <= 10; k++) {
            strength = resonance(k * hertz, glide(Low), 420)
            strength += glide(Openness) * resonance(k * hertz, glide(High), 520)
            sample += (strength + 0.3 / k ^ 2) / sqrt(k) * sin(k * phase)
        }
        printf "%.6f %.6f\n", t, 0.15 * glide(Loudness) * sample
    }
}
