Shader "UI-BlurFilter" {}
